#pragma once
// The host's special widgets: the edit box that takes an image's place, the countdown label,
// the number editor, and the award tips.
//
// Edit boxes and countdown labels are nodes of the widget tree (kinds EditBox and
// CountdownLabel); `EditBox` and `UICDLabel` are WEAK handles to them like `Widget`, adding the
// operations of their kind. Their handlers and running state are kept by the host's UISvr.
#include <cstdint>
#include <functional>
#include <string>

#include "host/color.h"
#include "host/widget.h"

namespace host {

enum class EditInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditReturnType { Default, Done, Send, Search, Go };
enum class EditBoxEvent { Began, Changed, Ended, Return };

class EditBox {
public:
    using Handler = std::function<void(EditBoxEvent event, EditBox box)>;

    EditBox() = default;
    explicit EditBox(Widget node) : node_(std::move(node)) {}

    [[nodiscard]] bool alive() const { return node_.isKind(WidgetKind::EditBox); }
    explicit operator bool() const { return alive(); }
    [[nodiscard]] Widget widget() const { return node_; }
    operator Widget() const { return node_; }  // NOLINT: a box is a widget wherever one is asked

    void setText(std::string text);
    [[nodiscard]] std::string getText() const;
    void setFontSize(double size);
    void setFontColor(Color colour);
    void setPlaceHolder(std::string text);
    [[nodiscard]] std::string getPlaceHolder() const;
    void setHorizontalAlignment(HAlign align);
    void setInputMode(EditInputMode mode);
    [[nodiscard]] EditInputMode getInputMode() const;
    void setReturnType(EditReturnType type);
    [[nodiscard]] EditReturnType getReturnType() const;
    // Characters (not bytes) the box accepts; 0 or less: no limit.
    void setMaxLength(int length);
    [[nodiscard]] int getMaxLength() const;
    // One handler gets every event; typing raises began, changed, ended, return in that order.
    void registerScriptEditBoxHandler(Handler handler);

private:
    Widget node_;
};

class UICDLabel {
public:
    using TimeoutHandler = std::function<void()>;

    UICDLabel() = default;
    explicit UICDLabel(Widget node) : node_(std::move(node)) {}
    // A new detached countdown label; the pointer owns it until it is added to a parent.
    static WidgetPtr create();

    [[nodiscard]] bool alive() const { return node_.isKind(WidgetKind::CountdownLabel); }
    explicit operator bool() const { return alive(); }
    [[nodiscard]] Widget widget() const { return node_; }
    operator Widget() const { return node_; }  // NOLINT

    void setFontSize(double size);
    void setFontColor(Color colour);
    void setColor(Color colour) { setFontColor(colour); }
    // Starts counting down from `seconds` (re-arms a label that already fired).
    void setTime(double seconds);
    [[nodiscard]] double getTime() const;  // seconds left
    // Runs once when the count reaches 0; never for a count started at 0 or less.
    void registerTimeoutHandler(TimeoutHandler fn);
    void setVisible(bool on) { node_.setVisible(on); }
    void removeFromParent() { node_.removeFromParent(); }

private:
    Widget node_;
};

// Steps an edit box's whole number between a minus and a plus button and keeps the buttons
// enabled or disabled at the bounds.
class CNumEditorAct {
public:
    virtual ~CNumEditorAct() = default;
    static CNumEditorAct& getInst();

    virtual void numDecOnce(const Widget& minus, const Widget& box, const Widget& plus, std::int64_t lowest) = 0;
    virtual void numAddOnce(const Widget& minus, const Widget& box, const Widget& plus, std::int64_t highest) = 0;
    // Steps repeatedly while the button is held, calling the registered handler after each step.
    virtual void numDec(const Widget& minus, const Widget& box, const Widget& plus, std::int64_t lowest) = 0;
    virtual void numAdd(const Widget& minus, const Widget& box, const Widget& plus, std::int64_t highest) = 0;
    virtual void stop() = 0;
    virtual void registerScriptNumDecHandler(std::function<void()> fn) = 0;
    virtual void registerScriptNumAddHandler(std::function<void()> fn) = 0;
};

class UISvr {
public:
    virtual ~UISvr() = default;
    // Puts a one-line edit box in the image's place (parent, position, anchor, size, z, name) and
    // returns it; a dead handle (and a log line) when `image` is gone or has no parent.
    virtual EditBox replaceUIImageViewByCCEditBox(const Widget& image) = 0;
    virtual void showTipsForAward(std::string awardStr) = 0;
    virtual WidgetPtr createCountdownLabel() = 0;
    virtual CNumEditorAct& numEditor() = 0;

    // Host side of the handles above.
    virtual void setEditBoxHandler(const Widget& box, EditBox::Handler handler) = 0;
    virtual void setCountdownTime(const Widget& label, double seconds) = 0;
    [[nodiscard]] virtual double countdownTime(const Widget& label) const = 0;
    virtual void setCountdownHandler(const Widget& label, UICDLabel::TimeoutHandler fn) = 0;
};

}  // namespace host
