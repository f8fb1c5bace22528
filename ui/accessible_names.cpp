#include "ui/accessible_names.h"

#include "ui/control_groups.h"
#include "ui/program_title.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>

namespace ui {
namespace {

// The controls of one template, seen by where they stand.
class Layout {
public:
    explicit Layout(const DialogTemplate& t) : m_t(t) {}

    int Count() const { return static_cast<int>(m_t.controls.size()); }
    const ControlTemplate& At(int i) const { return m_t.controls[static_cast<std::size_t>(i)]; }
    DlgRect Rect(int i) const { return ClosedRect(At(i)); }

    // Both on one row: their middles lie within half the lower one's height of each other.
    bool SameRow(int a, int b) const {
        const DlgRect ra = Rect(a);
        const DlgRect rb = Rect(b);
        return std::abs((2 * ra.y + ra.cy) - (2 * rb.y + rb.cy)) <= std::min(ra.cy, rb.cy);
    }
    bool SameBox(int a, int b) const {
        return EnclosingGroupBox(m_t, a) == EnclosingGroupBox(m_t, b);
    }
    // Some control of these kinds stands on the row of `row` between x `from` and `to`.
    template <class Pred> bool AnyBetween(int row, int from, int to, Pred kind) const {
        for (int i = 0; i < Count(); ++i) {
            const DlgRect r = Rect(i);
            if (i != row && kind(At(i).kind) && SameRow(i, row) && r.x >= from &&
                r.x + r.cx <= to) {
                return true;
            }
        }
        return false;
    }

    // Of the controls that `gap` measures (a gap of -1 leaves a control out), the one with
    // the smallest gap; -1 when none.
    template <class Gap> int Nearest(Gap gap) const {
        int found = -1;
        int foundGap = 0;
        for (int i = 0; i < Count(); ++i) {
            const int g = gap(i);
            if (g >= 0 && (found < 0 || g < foundGap)) {
                found = i;
                foundGap = g;
            }
        }
        return found;
    }

    // The nearest static text to the right of the control on its row, with no check box
    // or radio button between them (that one's label it would be); -1 when none.
    int LabelRightOf(int c) const {
        const int right = Rect(c).x + Rect(c).cx;
        const int found = Nearest([&](int i) {
            const bool on = IsStaticText(i) && SameRow(i, c) && SameBox(i, c);
            return on && Rect(i).x >= right ? Rect(i).x - right : -1;
        });
        if (found >= 0 && AnyBetween(c, right, Rect(found).x, IsCheckOrRadio)) {
            return -1;
        }
        return found;
    }

    // The nearest label to the left of the control on its row - a static text or the
    // caption of a check box or radio button - with no control that takes the focus
    // between them; -1 when none.
    int LabelLeftOf(int c) const {
        const int left = Rect(c).x;
        const auto rightOf = [this](int i) { return Rect(i).x + Rect(i).cx; };
        const int found = Nearest([&](int i) {
            const bool on = IsLabel(i) && SameRow(i, c) && SameBox(i, c);
            return on && rightOf(i) <= left ? left - rightOf(i) : -1;
        });
        if (found >= 0 && AnyBetween(c, rightOf(found), left, TakesFocus)) {
            return -1;
        }
        return found;
    }

    // The nearest static text above the control in its group box that stands over at
    // least half of the narrower of the two: its label or its column's heading.
    int LabelAbove(int c) const {
        const DlgRect rc = Rect(c);
        return Nearest([&](int i) {
            const DlgRect r = Rect(i);
            const int overlap = std::min(r.x + r.cx, rc.x + rc.cx) - std::max(r.x, rc.x);
            const bool over = IsStaticText(i) && SameBox(i, c) && r.y + r.cy <= rc.y &&
                              2 * overlap >= std::min(r.cx, rc.cx);
            return over ? rc.y - (r.y + r.cy) : -1;
        });
    }

    // For an edit field between a caption-less check box and that check box's label on
    // one row: the label; -1 otherwise.
    int RowLabelAround(int c) const {
        const DlgRect rc = Rect(c);
        for (int i = 0; i < Count(); ++i) {
            if (!IsCheckOrRadio(At(i).kind) || HasCaption(i) || !SameRow(i, c) ||
                Rect(i).x + Rect(i).cx > rc.x) {
                continue;
            }
            const int label = LabelRightOf(i);
            if (label >= 0 && Rect(label).x >= rc.x + rc.cx) {
                return label;
            }
        }
        return -1;
    }

    bool HasCaption(int i) const {
        const ControlTemplate& c = At(i);
        // An edit's text is what it holds, and a trackbar's is never shown.
        return c.caption != nullptr && c.caption[0] != '\0' && !IsEditKind(c.kind) &&
               c.kind != ControlKind::Trackbar && c.kind != ControlKind::Icon;
    }
    bool IsStaticText(int i) const { return At(i).kind == ControlKind::Static && HasCaption(i); }
    bool IsLabel(int i) const {
        return (At(i).kind == ControlKind::Static || IsCheckOrRadio(At(i).kind)) && HasCaption(i);
    }
    static bool IsCheckOrRadio(ControlKind kind) {
        return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
    }

private:
    const DialogTemplate& m_t;
};

// A caption as it reads: without the '&' that marks a mnemonic ("&&" is one '&').
std::string Plain(const char* caption) {
    std::string text;
    for (const char* p = caption; *p != '\0'; ++p) {
        if (*p == '&' && p[1] != '\0') {
            ++p;
        }
        text += *p;
    }
    return text;
}

// A label as the name of another control: without its trailing colon and blanks.
std::string AsName(const char* caption) {
    std::string text = Plain(caption);
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// "Odds (%)" after a row's label reads "odds (%)"; "AI ..." keeps its capitals.
std::string AsContinuation(std::string heading) {
    if (heading.size() > 1 && std::isupper(static_cast<unsigned char>(heading[1])) == 0) {
        heading[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(heading[0])));
    }
    return heading;
}

} // namespace

std::string AccessibleName(const DialogTemplate& t, int index) {
    const Layout layout(t);
    const ControlTemplate& c = layout.At(index);
    if (layout.HasCaption(index)) {
        return Plain(c.caption);
    }
    if (c.kind == ControlKind::Icon) {
        return !ProgramTitle().empty() ? ProgramTitle() : Plain(t.caption);
    }

    int label = -1;
    if (Layout::IsCheckOrRadio(c.kind)) {
        label = layout.LabelRightOf(index);
    } else if (IsEditKind(c.kind)) {
        const int row = layout.RowLabelAround(index);
        if (row >= 0) {
            const int heading = layout.LabelAbove(index);
            std::string name = AsName(layout.At(row).caption);
            if (heading >= 0) {
                name.append(" ").append(AsContinuation(AsName(layout.At(heading).caption)));
            }
            return name;
        }
    }
    if (label < 0 && c.kind != ControlKind::GroupBox && c.kind != ControlKind::Static) {
        label = layout.LabelLeftOf(index);
        if (label < 0) {
            label = layout.LabelAbove(index);
        }
    }
    if (label >= 0) {
        return AsName(layout.At(label).caption);
    }
    const int box = EnclosingGroupBox(t, index);
    if (box >= 0 && layout.HasCaption(box)) {
        return AsName(layout.At(box).caption);
    }
    return Plain(t.caption);
}

} // namespace ui
