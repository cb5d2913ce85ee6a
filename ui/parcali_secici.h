#pragma once
// A segmented control: a row of mutually exclusive choices in one rounded frame, each with a
// text tag; the chosen one is drawn raised in white. Main thread only.

#include <QWidget>
#include <utility>

class QButtonGroup;

class ParcaliSecici : public QWidget {
    Q_OBJECT
public:
    // (label, tag) pairs in order; the first is chosen.
    ParcaliSecici(const QList<std::pair<QString, QString>>& secenekler, QWidget* ebeveyn = nullptr);

    QString secili() const;
    void sec(const QString& takisi);

signals:
    void degisti(const QString& takisi);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QButtonGroup* grup_;
    QStringList takilar_;
};
