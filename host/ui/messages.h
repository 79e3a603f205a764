#pragma once
// Window messages, with Win32's numbers and 32-bit parameters, and the key and button codes
// that travel in them.

#include <cstdint>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A 32-bit window handle. 0 is no window; a destroyed control's handle resolves to nothing.
using Handle = std::uint32_t;
using LResult = std::int32_t;

// A message as a handler receives it: the window it is for, its number and its two parameters.
struct Message {
    // The window, the message number (WM_...) and wParam and lParam.
    Handle Window = 0;
    std::uint32_t Msg = 0;
    std::uint32_t WParam = 0;
    std::uint32_t LParam = 0;
};

// The window messages the host sends and understands, with Win32's numbers and parameters; WM_USER
// and WM_APP start the ranges a program numbers its own messages in.
constexpr std::uint32_t WM_NULL = 0x0000;
constexpr std::uint32_t WM_CREATE = 0x0001;
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_MOVE = 0x0003;
constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_SETFOCUS = 0x0007;
constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
constexpr std::uint32_t WM_ENABLE = 0x000A;
constexpr std::uint32_t WM_SETTEXT = 0x000C;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_CLOSE = 0x0010;
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_ERASEBKGND = 0x0014;
constexpr std::uint32_t WM_SHOWWINDOW = 0x0018;
constexpr std::uint32_t WM_ENDSESSION = 0x0016;
constexpr std::uint32_t WM_SETCURSOR = 0x0020;
constexpr std::uint32_t WM_SETFONT = 0x0030;
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_CHAR = 0x0102;  // wParam: the character as a Unicode code point
// An input method's composition changed; wParam: its cursor in code points. The text is
// CompositionText() (text_input.h), empty once the composition ended or was cancelled.
constexpr std::uint32_t WM_IME_COMPOSITION = 0x010F;
constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
constexpr std::uint32_t WM_SYSCHAR = 0x0106;  // wParam: a letter or digit typed with Alt held
constexpr std::uint32_t WM_TIMER = 0x0113;    // wParam: timer id
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;  // wParam high half: signed delta, 120 a notch
constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr std::uint32_t WM_MOUSELEAVE = 0x02A3;
// To a form whose factor changed (Application::SetScale), its back buffer already re-made at the
// new one: wParam holds the dots per inch (96 at factor 1) in both halves; lParam is 0, as the
// form keeps its logical size. Then to each of its controls, parents first, without parameters.
constexpr std::uint32_t WM_DPICHANGED = 0x02E0;
constexpr std::uint32_t WM_DPICHANGED_AFTERPARENT = 0x02E3;
constexpr std::uint32_t WM_USER = 0x0400;
constexpr std::uint32_t WM_APP = 0x8000;

// Pointer messages: lParam holds the client x in its low and y in its high signed 16 bits,
// wParam the MK_ bits.
constexpr std::uint32_t MK_LBUTTON = 0x0001;
constexpr std::uint32_t MK_RBUTTON = 0x0002;
constexpr std::uint32_t MK_SHIFT = 0x0004;
constexpr std::uint32_t MK_CONTROL = 0x0008;
constexpr std::uint32_t MK_MBUTTON = 0x0010;

// Packs a pointer position into lParam, and takes it out again (MAKELPARAM, GET_X_LPARAM,
// GET_Y_LPARAM).
constexpr std::uint32_t MakeLParam(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(x))) |
           (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}
constexpr std::int16_t LParamX(std::uint32_t lParam) {
    return static_cast<std::int16_t>(lParam & 0xFFFF);
}
constexpr std::int16_t LParamY(std::uint32_t lParam) {
    return static_cast<std::int16_t>(lParam >> 16);
}

// Virtual-key codes.
constexpr std::uint32_t VK_LBUTTON = 0x01;
constexpr std::uint32_t VK_RBUTTON = 0x02;
constexpr std::uint32_t VK_MBUTTON = 0x04;
constexpr std::uint32_t VK_BACK = 0x08;
constexpr std::uint32_t VK_TAB = 0x09;
constexpr std::uint32_t VK_RETURN = 0x0D;
constexpr std::uint32_t VK_SHIFT = 0x10;
constexpr std::uint32_t VK_CONTROL = 0x11;
constexpr std::uint32_t VK_MENU = 0x12;  // Alt
constexpr std::uint32_t VK_ESCAPE = 0x1B;
constexpr std::uint32_t VK_SPACE = 0x20;
constexpr std::uint32_t VK_PRIOR = 0x21;  // Page Up
constexpr std::uint32_t VK_NEXT = 0x22;   // Page Down
constexpr std::uint32_t VK_END = 0x23;
constexpr std::uint32_t VK_HOME = 0x24;
constexpr std::uint32_t VK_LEFT = 0x25;
constexpr std::uint32_t VK_UP = 0x26;
constexpr std::uint32_t VK_RIGHT = 0x27;
constexpr std::uint32_t VK_DOWN = 0x28;
constexpr std::uint32_t VK_INSERT = 0x2D;
constexpr std::uint32_t VK_DELETE = 0x2E;
constexpr std::uint32_t VK_NUMPAD0 = 0x60;
constexpr std::uint32_t VK_ADD = 0x6B;       // the keypad's +
constexpr std::uint32_t VK_SUBTRACT = 0x6D;  // the keypad's -
constexpr std::uint32_t VK_F4 = 0x73;
constexpr std::uint32_t VK_OEM_PLUS = 0xBB;  // the main keyboard's = and + key
constexpr std::uint32_t VK_OEM_MINUS = 0xBD;
// Letters and digits use their upper-case ASCII codes ('A' = 0x41, '0' = 0x30).

// Window style bits.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t SS_SUNKEN = 0x00001000;
constexpr std::uint32_t WS_EX_CONTROLPARENT = 0x00010000;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;

}  // namespace host

ZOVA_PUBLIC_END
