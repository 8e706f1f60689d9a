#pragma once

#include "platform/events/Callback.h"
#include "platform/mvc/Context.h"

#include <QString>

namespace korvessa {

class BackButton;
class MainContextMediator;
class Sprite;
class UsageReport;
struct AlertContent;

/// Wires the app, and hosts what lies above the pages. The root's children are, from the bottom: the page
/// container, the main menu from the first page request on, and the overlays in the order of their coming.
class MainContext final : public Context {
public:
    /// `root` is on the stage, and outlives the context.
    explicit MainContext(Sprite& root);
    ~MainContext() override;

    /// Shows the splash page and sets the start-up chain going.
    void startup();

    void initializeApplicationNavigation();
    void initializeApplicationPreloader();

    /// Puts the one preloader on top. It blocks input even when it is not visible.
    void showPreloader(bool visible);
    void showAlert(const AlertContent& content);
    /// A new alert with these texts and actions. The first button shows when it has a label, the second
    /// when it has an action.
    void showAlert(const QString& title, const QString& message, const QString& btn1Label,
                   const Action& btn1Callback, const QString& btn2Label = {}, const Action& btn2Callback = {},
                   const QString& successMessage = {}, bool autoClose = false,
                   const Action& autoCloseFunction = {});
    /// Refills the topmost open alert of the same name, if there is one.
    void updateAlert(const AlertContent& content);
    /// Refills the topmost open alert that has no name, by the rules of `showAlert`.
    void updateAlert(const QString& title, const QString& message, const QString& btn1Label,
                     const Action& btn1Callback, const QString& btn2Label = {},
                     const Action& btn2Callback = {}, const QString& successMessage = {},
                     bool autoClose = false, const Action& autoCloseFunction = {});
    /// Each opens a new overlay on top, with the requester's button in its header.
    void playVideo(const QString& path, std::shared_ptr<BackButton> backButton);
    void loadWebView(const QString& path, std::shared_ptr<BackButton> backButton);

    /// Takes the stage's new size into the screen metrics.
    void onResizeHandler();

private:
    void mapModelsAndServices();
    void mapViews();

    Sprite& root_;
    std::unique_ptr<UsageReport> usageReport_;
    std::unique_ptr<MainContextMediator> mediator_;
};

} // namespace korvessa
