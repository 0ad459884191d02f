#include "platform/qt/qt_sound.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// A sound server that never answers does not hold the script for longer than this.
constexpr int kLoadingLimitMilliseconds = 5000;

// A playing sound lives until it has finished, also when PLAY did not wait for it.
void ForgetWhenDone(QSoundEffect* effect) {
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying()) effect->deleteLater();
    });
}

}  // namespace

void QtSound::Beep(int) {
    application_.Ensure();
    QApplication::beep();
}

void QtSound::PlayWave(const std::string& path, bool synchronous) {
    application_.Ensure();
    const QString file = FromScriptPath(path);
    if (!QFileInfo(file).isFile()) return QApplication::beep();
    auto* effect = new QSoundEffect(qApp);
    effect->setSource(QUrl::fromLocalFile(file));
    QEventLoop loading;
    QObject::connect(effect, &QSoundEffect::statusChanged, &loading, &QEventLoop::quit);
    QTimer::singleShot(kLoadingLimitMilliseconds, &loading, &QEventLoop::quit);
    if (effect->status() == QSoundEffect::Loading) loading.exec();
    if (effect->status() != QSoundEffect::Ready) {
        effect->deleteLater();
        return QApplication::beep();
    }
    effect->play();
    if (!synchronous) return ForgetWhenDone(effect);
    QEventLoop playing;
    QObject::connect(effect, &QSoundEffect::playingChanged, &playing, &QEventLoop::quit);
    if (effect->isPlaying()) playing.exec();
    effect->deleteLater();
}

}  // namespace corvane
