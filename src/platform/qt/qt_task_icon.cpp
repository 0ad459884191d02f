// TASKICON: an icon in the desktop's notification area (StatusNotifierItem or the XEmbed
// tray, whichever the desktop has), with its tip; a click on it raises the ICON event.
#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/qt/qt_control.h"
#include "platform/qt/qt_icons.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr qsizetype kToolTipLength = 64;

bool EndsWithExe(const std::string& path) {
    if (path.size() < 4) return false;
    const std::string tail = path.substr(path.size() - 4);
    return QString::fromLatin1(tail.c_str()).compare(QStringLiteral(".exe"), Qt::CaseInsensitive) ==
           0;
}

class TaskIcon : public QtControl {
public:
    TaskIcon(const ControlContext& context, const ControlSpec& spec)
        : icon_(new QSystemTrayIcon(QApplication::windowIcon(),
                                    static_cast<QObject*>(context.window))) {
        SetIconTip(spec.text);
        // A release of the left button; double and right clicks raise nothing.
        QObject::connect(icon_, &QSystemTrayIcon::activated,
                         [context](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger)
                                 context.events->IconClicked(context.id);
                         });
    }
    ~TaskIcon() override { icon_->hide(); }
    TaskIcon(const TaskIcon&) = delete;
    TaskIcon& operator=(const TaskIcon&) = delete;

    // The icon has no window: showing and hiding it change nothing that shows, and it takes
    // no focus.
    QWidget* Widget() override { return nullptr; }
    QSystemTrayIcon* TrayIcon() override { return icon_; }
    void SetVisible(bool visible) override { shown_ = visible; }
    bool Shown() override { return shown_; }

    void SetIconTip(const std::string& tip) override {
        icon_->setToolTip(FromScript(tip).left(kToolTipLength));
    }
    // An icon file, the first icon of a program file (the application's icon for one that
    // holds none), or the application's icon for an empty name.
    bool LoadTrayIcon(const std::string& path) override {
        std::optional<QIcon> icon;
        if (path.empty()) {
            icon = QApplication::windowIcon();
        } else if (EndsWithExe(path)) {
            const auto program = FileBytes(path);
            if (!program) return false;
            icon = ProgramFileIcon(*program).value_or(QApplication::windowIcon());
        } else {
            icon = IconFile(path);
        }
        if (!icon) return false;
        icon_->setIcon(*icon);
        return true;
    }
    // Without a notification area the icon stays inactive; a later ENABLE tries again.
    bool SetIconActive(bool active) override {
        if (active && !QSystemTrayIcon::isSystemTrayAvailable()) return false;
        icon_->setVisible(active);
        return true;
    }

private:
    QSystemTrayIcon* icon_;
    bool shown_ = true;
};

}  // namespace

std::unique_ptr<QtControl> MakeTaskIcon(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<TaskIcon>(context, spec);
}

}  // namespace corvane
