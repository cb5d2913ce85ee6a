#include "sinirli_yanit.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Held by a callback: notes the thread that lets it go.
struct Birakan {
    explicit Birakan(std::vector<QThread*>& i) : iplikler(i) {}
    ~Birakan() { iplikler.push_back(QThread::currentThread()); }
    std::vector<QThread*>& iplikler;
};
}  // namespace

// Qt Network ends its own part of a request, in its own thread, at about the time the reply
// ends, and in doing so may free what is still connected to the reply. Replies deleted as soon
// as they have ended, many times over, make the two meet: each ends once, and its callback, with
// whatever the callback holds (a window's state, say), is let go in the main thread.
TEST(SinirliYanit, HemenSilinenYanitBirKezBiterGeriCagrisiAnaIpliktenBirakilir) {
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const QUrl adres("http://127.0.0.1:" + QString::number(bos.serverPort()) + "/geri-bildirim");
    bos.close();  // nobody listens there now: every connection is refused at once
    QNetworkAccessManager ag;
    std::vector<QThread*> iplikler;
    constexpr int kac = 2000;
    for (int i = 0; i < kac; ++i) {
        QNetworkRequest istek(adres);
        istek.setTransferTimeout(30000);  // the watcher's deadline ends the wait if nothing else does
        QNetworkReply* cevap = ag.post(istek, QByteArrayLiteral("{}"));
        QEventLoop dongu;
        int cagri = 0;
        duyuru::Yanit son;
        duyuru::izle(cevap, 1024, &dongu, [&, tutulan = std::make_shared<Birakan>(iplikler)](const duyuru::Yanit& y) {
            ++cagri;
            son = y;
            dongu.quit();
        });
        dongu.exec();
        delete cevap;
        ASSERT_EQ(cagri, 1) << i;
        ASSERT_EQ(son.agHatasi, QStringLiteral("Sunucu bağlantıyı reddetti.")) << i;
        ASSERT_FALSE(son.cokBuyuk) << i;
    }
    QThread* const ana = QThread::currentThread();
    ASSERT_EQ(iplikler.size(), size_t{kac});
    EXPECT_EQ(std::count(iplikler.begin(), iplikler.end(), ana), kac);
}
