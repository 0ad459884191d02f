#include "platform/qt/qt_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>

#include "platform/qt/qt_accessible_names.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_wait_passes.h"

namespace corvane {
namespace {

constexpr int kStatusLineHeight = 18;
constexpr int kLayoutCaptionHeight = 20, kLayoutSmallCaptionHeight = 17, kLayoutFrameWidth = 3,
              kLayoutPixelsPerInch = 96;

int AtResolution(int pixels, int pixelsPerInch) {
    return (pixels * pixelsPerInch + kLayoutPixelsPerInch / 2) / kLayoutPixelsPerInch;
}

QScreen* Screen() {
    return QGuiApplication::primaryScreen();
}

// The window's frame and caption buttons as DLGTYPE asks: NOSYS takes the system menu
// and with it the caption buttons, NOMIN the minimize button, SMALLCAP makes a tool window
// (small caption, no task-bar entry), ONTOP keeps it above other windows. It never has a
// maximize button.
Qt::WindowFlags FlagsOf(const WindowSpec& spec) {
    Qt::WindowFlags flags =
        (spec.smallCaption ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!spec.noSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!spec.noMinimize) flags |= Qt::WindowMinimizeButtonHint;
    }
    if (spec.onTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

QtDialog::~QtDialog() {
    DestroyWindow();
}

// The window manager draws the real caption, whose height the window does not know before it
// shows. The window's height is taken as the dialog layouts are made for it: the height of
// a Windows caption with its frame, 20 pixels at 96 pixels per inch.
int QtDialog::CaptionHeight() {
    return AtResolution(kLayoutCaptionHeight, PixelsPerInch());
}

// A tool window's small caption leaves the client area 3 pixels more (at 96 pixels per
// inch) of the same outer height, as in zorer.exe.
int QtDialog::CaptionHeightOf(bool smallCaption) {
    return smallCaption ? AtResolution(kLayoutSmallCaptionHeight, PixelsPerInch())
                        : CaptionHeight();
}

// A Windows dialog's fixed frame: 3 pixels at 96 pixels per inch on every side, inside the
// window's outer size.
int QtDialog::FrameWidth() {
    return AtResolution(kLayoutFrameWidth, PixelsPerInch());
}

int QtDialog::PixelsPerInch() {
    application_.Ensure();
    return Screen() != nullptr ? static_cast<int>(Screen()->logicalDotsPerInchY()) : 96;
}

int QtDialog::ScreenWidth() {
    application_.Ensure();
    return Screen() != nullptr ? Screen()->geometry().width() : 0;
}

int QtDialog::ScreenHeight() {
    application_.Ensure();
    return Screen() != nullptr ? Screen()->geometry().height() : 0;
}

void QtDialog::MakeWindow(DialogEvents& events) {
    application_.Ensure();
    events_ = &events;
    window_ = std::make_unique<DialogWindow>(
        events, [this] { LayOutStatusLines(); }, [this] { ShowPopupMenu(activeMenu_); });
    ControlLook dialogLook;
    window_->setFont(LookFont(dialogLook));
    waitPasses_ = 0;
    labelBefore_ = nullptr;
}

// A control made later lies beneath those made before it, as in a Windows dialog: the first
// one is on top where controls overlap, for the clicks and for the painting.
void QtDialog::AddControl(int id, const ControlSpec& spec) {
    std::unique_ptr<QtControl> control = MakeControl({window_.get(), events_, id}, spec);
    if (QWidget* widget = control->Widget()) {
        widget->lower();
        NameForScreenReaders(*widget, spec, labelBefore_);
        labelBefore_ = spec.kind == ControlKind::Text ? qobject_cast<QLabel*>(widget) : nullptr;
    }
    controls_[id] = std::move(control);
}

void QtDialog::AddPopupMenu(int id, const std::vector<std::string>& captions) {
    auto menu = std::make_unique<QMenu>(window_.get());
    for (const std::string& caption : captions)
        menu->addAction(FromScript(caption));
    menus_[id] = std::move(menu);
    activeMenu_ = id;
}

// The window's width and height are its outer size, as on Windows: the client area is what
// the caption and a Windows dialog's frame leave of it, and the frame's top-left corner goes
// to the position.
void QtDialog::ShowWindow(const WindowSpec& spec) {
    window_->setWindowFlags(FlagsOf(spec));
    window_->setWindowTitle(FromScript(spec.caption));
    const int frames = 2 * FrameWidth();
    window_->resize(std::max(spec.width - frames, 1),
                    std::max(spec.height - CaptionHeightOf(spec.smallCaption) - frames, 1));
    int left = spec.left, top = spec.top;
    if (spec.centred) {
        left = (ScreenWidth() - spec.width) / 2;
        top = (ScreenHeight() - spec.height) / 2;
    }
    window_->move(left, top);
    window_->setAcceptDrops(spec.acceptDrops);
    LayOutStatusLines();
    application_.SetBoxOwner(window_.get());
    if (spec.state == WindowState::Maximized) {
        window_->showMaximized();
    } else {
        window_->show();
    }
    window_->activateWindow();
    if (countsWaitPasses_) CountWaitPass(*window_, waitPasses_);
}

void QtDialog::DestroyWindow() {
    if (window_ == nullptr) return;
    application_.SetBoxOwner(nullptr);
    window_->AllowClosing();
    controls_.clear();
    menus_.clear();
    activeMenu_ = -1;
    window_->close();
    window_.reset();
    QApplication::processEvents();
}

void QtDialog::SetTitle(const std::string& caption) {
    if (window_ != nullptr) window_->setWindowTitle(FromScript(caption));
}

WindowPlacement QtDialog::Placement() {
    WindowPlacement placement;
    if (window_ == nullptr) return placement;
    if (window_->isMinimized()) placement.state = WindowState::Minimized;
    if (window_->isMaximized()) placement.state = WindowState::Maximized;
    placement.top = window_->y();
    placement.left = window_->x();
    return placement;
}

void QtDialog::StopAcceptingDrops() {
    if (window_ != nullptr) window_->setAcceptDrops(false);
}

// The hourglass over the window and every control in it, pictures with their own cursor too.
void QtDialog::SetWaitCursor(bool wait) {
    if (window_ == nullptr) return;
    if (wait) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
    for (auto& [id, control] : controls_)
        control->ShowWaitCursor(wait);
}

bool QtDialog::ShowPopupMenu(int menuId) {
    const auto menu = menus_.find(menuId);
    if (menu == menus_.end()) return false;
    const QAction* chosen = menu->second->exec(QCursor::pos());
    if (chosen == nullptr) return true;
    const QList<QAction*> actions = menu->second->actions();
    events_->MenuChosen(menuId, static_cast<int>(actions.indexOf(chosen)));
    return true;
}

void QtDialog::LetUserAct(bool) {
    if (countsWaitPasses_ && window_ != nullptr) CountWaitPass(*window_, ++waitPasses_);
}

QMenu* QtDialog::ActiveMenu() const {
    const auto menu = menus_.find(activeMenu_);
    return menu == menus_.end() ? nullptr : menu->second.get();
}

QtControl* QtDialog::Find(int id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second.get();
}

// Status lines keep to the bottom edge across the whole width, the first one lowest.
void QtDialog::LayOutStatusLines() {
    if (window_ == nullptr) return;
    int bottom = window_->height();
    for (auto& [id, control] : controls_) {
        if (!control->IsStatusLine()) continue;
        bottom -= kStatusLineHeight;
        control->Widget()->setGeometry(0, bottom, window_->width(), kStatusLineHeight);
    }
}

std::optional<std::string> QtDialog::InputBox(const std::string& caption, const std::string& prompt,
                                              const std::string& initial) {
    application_.Ensure();
    return ShowInputBox(window_.get(), caption, prompt, initial);
}

std::optional<std::string> QtDialog::ChooseFile(const std::string& filter, const std::string& title,
                                                const std::string& initial) {
    return ShowFileChooser(window_.get(), filter, title, initial);
}

std::optional<std::string> QtDialog::ChooseFolder(const std::string& title) {
    return ShowFolderChooser(window_.get(), title);
}

}  // namespace corvane
