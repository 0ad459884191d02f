#pragma once
// Reading windows as a user sees them and acting on them as a user does, for the parity
// mode: texts, the children of a box, its buttons, default button and icon; clicks.
#include <string>
#include <vector>

struct HWND__;

namespace corvane {

std::string ClassOf(HWND__* window);
// The text the window holds now, asked from the window itself.
std::string TextOf(HWND__* window);

// The first child (at any depth) of that window class, or null.
HWND__* ChildOfClass(HWND__* parent, const char* windowClass);

// A box's visible buttons from left to right, top to bottom.
std::vector<HWND__*> ButtonsOf(HWND__* box);
// The id of a box's default button, the one drawn as such; 0 when it has none.
int DefaultButtonOf(HWND__* box);
// The icon a message box shows as message-box flags: 16 stop, 32 question, 48 exclamation,
// 64 information, 0 none.
int IconOf(HWND__* box);
// The text of a message box: its first label that is no icon.
std::string BoxMessage(HWND__* box);

// A click of the left mouse button on a button, check box or option button.
void Click(HWND__* button);
// Clicks the button of the box with that id; false when it has none.
bool ClickButton(HWND__* box, int id);
// Selects the text of an edit field and types the text over it.
void TypeInto(HWND__* field, const std::string& text);

}  // namespace corvane
