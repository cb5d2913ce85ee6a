#pragma once
// The product logo: our artwork (resource "zerdo-logo") stretched to whatever frame the parent
// gives, or the "ZR" monogram when the artwork is missing. Main thread only.

#include <QPicture>
#include <QWidget>
#include <optional>

class ZerdoLogo : public QWidget {
    Q_OBJECT
public:
    explicit ZerdoLogo(QWidget* ebeveyn = nullptr);

    // Whether the artwork could not be loaded and the monogram stands in its place.
    bool monogramMi() const { return !cizim_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<QPicture> cizim_;  // fixed after construction; empty when missing
};
