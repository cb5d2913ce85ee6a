#pragma once
// The settings window's tab bar: one button per tab with its icon above its title, the chosen
// one drawn dark on a soft background. Main thread only.

#include <QWidget>

class QButtonGroup;

class SekmeCubugu : public QWidget {
    Q_OBJECT
public:
    explicit SekmeCubugu(QWidget* ebeveyn = nullptr);

    // Adds a tab; the first one added is selected.
    void ekle(const QString& simge, const QString& baslik);
    int secili() const;
    void sec(int indeks);
    // The titles in order.
    QStringList basliklar() const;

signals:
    void secildi(int indeks);

private:
    QButtonGroup* grup_;
};
