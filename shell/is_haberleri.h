#pragma once
// What the desktop learns of the jobs outside our windows: a notification when a job ends while
// none of our windows has the focus (errors stay until dismissed; a job the user cancelled says
// nothing), and the queue's progress on the application's launcher icon, taken away when the
// queue ends. Main thread only.

#include <QObject>
#include <QSet>
#include <QString>
#include <filesystem>
#include <functional>

class BaslaticiGirdisi;
class Bildirimler;
class Is;
class Uygulama;

class IsHaberleri : public QObject {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<bool()> odakta;                                    // one of our windows has the focus
        std::function<void(const std::filesystem::path&)> sonucuGoster;  // reveals a job's product
        std::function<void()> ilerlemeyiGoster;                          // shows the progress window
    };
    // Watches `model`'s jobs from now on; none of the three is owned.
    IsHaberleri(Uygulama& model, Bildirimler& bildirimler, BaslaticiGirdisi& baslatici, Eylemler eylemler,
                QObject* ebeveyn = nullptr);

private:
    void yeniIsler();
    void durumDegisti(Is* is);
    void ilerlemeyiYay();

    Uygulama& model_;
    Bildirimler& bildirimler_;
    BaslaticiGirdisi& baslatici_;
    const Eylemler eylemler_;
    QSet<Is*> izlenen_;   // jobs whose signals reach us
    QSet<Is*> bitenler_;  // of those, the ones already reported as ended
};
