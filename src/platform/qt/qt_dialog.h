#pragma once
// The script's dialog as a real top-level window with Qt's widgets, one native object per
// control (qt_control.h).
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/dialog_ui.h"
#include "platform/qt/qt_control.h"
#include "platform/qt/qt_dialog_window.h"

namespace corvane {

class QtApplication;

class QtDialog : public NativeDialog {
public:
    explicit QtDialog(QtApplication& application) : application_(application) {}
    ~QtDialog() override;
    QtDialog(const QtDialog&) = delete;
    QtDialog& operator=(const QtDialog&) = delete;

    int CaptionHeight() override;
    // The width of the frame around the client area, on each side, that the dialog
    // layouts are made for.
    int FrameWidth();
    // The height of the window's caption as the layouts count it: CaptionHeight, or the
    // lower caption of a tool window (SMALLCAP).
    int CaptionHeightOf(bool smallCaption);
    int PixelsPerInch() override;
    int ScreenWidth() override;
    int ScreenHeight() override;

    void MakeWindow(DialogEvents& events) override;
    void AddControl(int id, const ControlSpec& spec) override;
    void AddPopupMenu(int id, const std::vector<std::string>& captions) override;
    void ShowWindow(const WindowSpec& spec) override;
    void DestroyWindow() override;
    void SetTitle(const std::string& caption) override;
    WindowPlacement Placement() override;
    void StopAcceptingDrops() override;
    void SetWaitCursor(bool wait) override;
    bool ShowPopupMenu(int menuId) override;
    void LetUserAct(bool endless) override;
    // The window counts WAIT's passes for a driver from outside (qt_wait_passes.h); only the
    // test runtime asks for it.
    void CountWaitPasses() { countsWaitPasses_ = true; }

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& filter, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

protected:
    QtControl* Find(int id);
    // The window while it exists, else none.
    DialogWindow* Window() const { return window_.get(); }
    // The popup menu that a right click shows; none without one.
    QMenu* ActiveMenu() const;
    QtApplication& Application() const { return application_; }

private:
    NativeControl* Control(int id) override { return Find(id); }
    void LayOutStatusLines();

    QtApplication& application_;
    std::unique_ptr<DialogWindow> window_;
    DialogEvents* events_ = nullptr;
    std::map<int, std::unique_ptr<QtControl>> controls_;
    std::map<int, std::unique_ptr<QMenu>> menus_;
    int activeMenu_ = -1;
    bool countsWaitPasses_ = false;
    unsigned long waitPasses_ = 0;
    QPointer<QLabel> labelBefore_;  // the label made last, when it was the last control made
};

}  // namespace corvane
