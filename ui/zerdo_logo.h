#pragma once
// The product logo: our artwork (resource "zerdo-logo") stretched to whatever frame the parent
// gives, or the "ZR" monogram when the artwork is missing. Main thread only.

#include <QWidget>
#include <memory>

class QSvgRenderer;

class ZerdoLogo : public QWidget {
    Q_OBJECT
public:
    explicit ZerdoLogo(QWidget* ebeveyn = nullptr);
    ~ZerdoLogo() override;

    // Whether the artwork could not be loaded and the monogram stands in its place.
    bool monogramMi() const { return !cizim_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<QSvgRenderer> cizim_;  // fixed after construction; null when missing
};
