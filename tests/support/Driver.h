#pragma once

#include "platform/native/StageWindow.h"
#include "support/Testing.h"

namespace korvessa {

/// Runs a stage in a real window without a display, on the manual clock, and uses it as a person would:
/// input goes through the window system, and things are found by the text that they show.
/// A step that cannot be carried out fails the test.
class Driver {
public:
    explicit Driver(const QString& device = "tablet", bool landscape = false);
    virtual ~Driver();

    StageWindow& window() { return window_; }
    Stage& stage() { return window_.stage(); }
    ManualClock& clock() { return clock_; }

    // Time.

    /// Moves the clock on. Before each step it lets requests, decodes and page loads finish in real time.
    void wait(Duration span);
    /// Moves the clock on until `condition` holds; false if it does not within `limit` on that clock.
    bool waitFor(const std::function<bool()>& condition, Duration limit = 30s);
    bool waitForText(const QString& text, Duration limit = 30s);

    // Input, in stage coordinates.

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void tap(QPointF point);
    /// Taps the middle of what is in view of the object.
    void tap(const DisplayObject& object);
    /// Taps the topmost object that shows `text`, or has it as its name.
    void tap(const QString& text);
    /// Presses the middle of what is in view of the object and holds it for `span`; `whileHeld` runs then,
    /// before the lift.
    void hold(const DisplayObject& object, Duration span, const std::function<void()>& whileHeld);
    /// Drags over `span`, then rests for `pause` before lifting; without a pause it is a flick.
    void drag(QPointF from, QPointF to, Duration span = 200ms, Duration pause = 200ms);
    /// A quick sideways stroke, +1 towards the right, by default through the middle of the stage.
    void swipe(int direction, std::optional<double> y = std::nullopt);
    void wheel(QPointF point, int notches);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { pressKey(Qt::Key_Escape); }
    void turn() { pressKey(Qt::Key_R, Qt::ControlModifier); }
    /// Types into the native view that has the focus.
    void type(const QString& text);

    // Looking. Only what is visible counts; `inView` also leaves out what is clipped or off the screen.

    /// The objects on the stage, in painting order.
    std::vector<DisplayObject*> visibleObjects();
    /// How opaque the object shows, with the alpha of everything that holds it.
    static double shownAlpha(const DisplayObject& object);
    /// The part of the object that is in view, in stage coordinates.
    static QRectF inView(const DisplayObject& object);
    /// The topmost object in view whose text or name is `text`; else whose text contains it; else null.
    DisplayObject* find(const QString& text);
    bool shows(const QString& text) { return find(text) != nullptr; }
    /// All texts in view.
    QStringList texts();

    template <class T>
    std::vector<T*> findAll()
    {
        std::vector<T*> found;
        for (DisplayObject* object : visibleObjects()) {
            if (auto* match = dynamic_cast<T*>(object)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The topmost visible `T`, or null.
    template <class T>
    T* find()
    {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// Where a native web view is on the screen; empty when none is.
    QRect webPage();

    /// The window's pixels, native views included.
    QImage screenshot();
    /// Saves them as "NAME.png" in the folder that KORVESSA_SCREENSHOTS names, if it is set.
    void saveScreenshot(const QString& name);

protected:
    /// How much of the work under way is known not to finish by itself.
    virtual int stalledActivities() const { return 0; }

private:
    void finishActivities();

    ManualClock clock_{testMoment()};
    StageWindow window_;
};

} // namespace korvessa
