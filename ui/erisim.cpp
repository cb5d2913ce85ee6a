#include "erisim.h"

#include "ilerleme_cubugu.h"
#include "is_satiri.h"
#include "simge_dugme.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace erisim {

namespace {

const char* const rolOzelligi = "erisimRolu";

// A button of ours in the role it plays: checked and selected as that role has it, pressed by the
// screen reader's press action, and with no children (its icon, badge or picture are drawing).
class DugmeErisimi : public QAccessibleWidget {
public:
    DugmeErisimi(QAbstractButton* dugme, QAccessible::Role rol) : QAccessibleWidget(dugme, rol) {}

    QString text(QAccessible::Text tur) const override {
        if (tur == QAccessible::Name && dugme()->accessibleName().isEmpty()) return dugme()->text();
        return QAccessibleWidget::text(tur);
    }
    QAccessible::State state() const override {
        QAccessible::State durum = QAccessibleWidget::state();
        durum.pressed = dugme()->isDown();
        if (dugme()->isCheckable()) {
            durum.checkable = true;
            durum.checked = dugme()->isChecked();
            // A tab is chosen, not ticked.
            durum.selectable = durum.selected = role() == QAccessible::PageTab && dugme()->isChecked();
        }
        return durum;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& eylem) override {
        if (eylem == pressAction())
            dugme()->click();
        else
            QAccessibleWidget::doAction(eylem);
    }

private:
    QAbstractButton* dugme() const { return static_cast<QAbstractButton*>(widget()); }
};

// A job row as one list item: its name is the title, its description the message and the note,
// and its children only what can be acted on or has a value: the progress bar while it shows and
// the button.
class SatirErisimi : public QAccessibleWidget {
public:
    explicit SatirErisimi(IsSatiri* satir) : QAccessibleWidget(satir, QAccessible::ListItem) {}

    QString text(QAccessible::Text tur) const override {
        if (tur == QAccessible::Name) return satir()->baslik();
        if (tur == QAccessible::Description) {
            QString aciklama = satir()->mesajEtiketi()->text();
            if (!satir()->notEtiketi()->isHidden()) aciklama += "\n" + satir()->notEtiketi()->text();
            return aciklama;
        }
        return QAccessibleWidget::text(tur);
    }
    int childCount() const override { return int(parcalar().size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QWidget*> p = parcalar();
        return i >= 0 && i < p.size() ? QAccessible::queryAccessibleInterface(p[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* cocuk) const override {
        return cocuk ? int(parcalar().indexOf(qobject_cast<QWidget*>(cocuk->object()))) : -1;
    }

private:
    IsSatiri* satir() const { return static_cast<IsSatiri*>(widget()); }
    QList<QWidget*> parcalar() const {
        QList<QWidget*> p;
        if (!satir()->cubuk()->isHidden()) p << satir()->cubuk();
        if (satir()->dugme()) p << satir()->dugme();
        return p;
    }
};

QAccessibleInterface* fabrika(const QString&, QObject* nesne) {
    if (!nesne || !nesne->isWidgetType()) return nullptr;
    const QVariant rol = nesne->property(rolOzelligi);
    if (!rol.isValid()) return nullptr;
    if (auto* satir = qobject_cast<IsSatiri*>(nesne)) return new SatirErisimi(satir);
    if (auto* dugme = qobject_cast<QAbstractButton*>(nesne))
        return new DugmeErisimi(dugme, QAccessible::Role(rol.toInt()));
    return new QAccessibleWidget(static_cast<QWidget*>(nesne), QAccessible::Role(rol.toInt()));
}

}  // namespace

void rolVer(QWidget* w, QAccessible::Role rol) {
    static const bool kuruldu = [] {
        QAccessible::installFactory(fabrika);
        return true;
    }();
    Q_UNUSED(kuruldu);
    w->setProperty(rolOzelligi, int(rol));
}

}  // namespace erisim
