#pragma once
// One line of text that fits its width by shortening one part of it: "bas" and "son" always stay
// whole, "kisalan" loses characters (in the middle or at the end) when the line is too long.
// Main thread only.

#include <QWidget>

class KisalanEtiket : public QWidget {
    Q_OBJECT
public:
    KisalanEtiket(Qt::TextElideMode kip, const QFont& yazi, QWidget* ebeveyn = nullptr);

    void setMetin(const QString& bas, const QString& kisalan, const QString& son);
    // The whole text, unshortened.
    QString metin() const { return bas_ + kisalan_ + son_; }
    // The text as it is drawn at the current width.
    QString gosterilen() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Qt::TextElideMode kip_;
    QString bas_, kisalan_, son_;
};
