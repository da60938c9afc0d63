// Borderless Win32 windows painted from a DIB section each, with the loop over the thread's
// message queue. The window procedure only translates: every event reaches the program's
// handler from dispatch_events(), never from inside a system call.
#include "platform/win32/win32_window.h"

#include "platform/win32/win32_text.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

// Carries the window core's requests out as Win32 calls and turns Win32 messages into queued
// platform events. native_poll() takes one message off the queue and dispatches it; the window
// procedure finds the object through the window's user data, and handle_message() finds the record
// by its HWND and queues the event. Pictures travel the other way: present() copies pixels into
// the record's DIB section, and blit() or WM_PAINT copies them from there to the screen. The
// constructor must run on the thread that later creates the windows and polls, because the console
// break handler looks for windows on that thread.
constexpr wchar_t window_class[] = L"duvi_window";
constexpr wchar_t outline_class[] = L"duvi_outline";
constexpr int outline_width = 2;

// The object's address arrives as the last argument of CreateWindowExW and is stored at
// WM_NCCREATE. Messages sent before that, or after the user data is set back to 0 on destruction,
// find no object and get the system's default handling.
LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<win32_windows*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    return self->handle_message(hwnd, message, wparam, lparam);
}

void register_classes() {
    // Class names are registered once per process, so a second object must not register them
    // again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = instance;
    wc.hCursor = nullptr;  // the program's cursor is set on WM_SETCURSOR
    wc.lpszClassName = window_class;
    RegisterClassExW(&wc);

    WNDCLASSEXW band{};
    band.cbSize = sizeof band;
    // The outline's windows carry no object: the default procedure serves them, and the black
    // class brush is all their painting.
    band.lpfnWndProc = DefWindowProcW;
    band.hInstance = instance;
    band.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    band.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    band.lpszClassName = outline_class;
    RegisterClassExW(&band);
}

// A region of rectangles in one call, rather than one combine per rectangle.
HRGN make_region(const std::vector<platform_rect>& outline) {
    std::vector<RECT> rects;
    rects.reserve(outline.size());
    for (const platform_rect& r : outline)
        if (r.w > 0 && r.h > 0)
            rects.push_back(RECT{r.x, r.y, r.x + r.w, r.y + r.h});
    // ExtCreateRegion reads one block, the header followed directly by the rectangles. Three
    // rectangles take 32 + 3 * 16 = 80 bytes.
    std::vector<unsigned char> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(rects.size());
    header->nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    const platform_rect box = platform_outline_box(outline);
    header->rcBound = RECT{box.x, box.y, box.x + box.w, box.y + box.h};
    if (!rects.empty())
        std::memcpy(data.data() + sizeof(RGNDATAHEADER), rects.data(), rects.size() * sizeof(RECT));
    HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
    // Falls back to an empty region, not null: for SetWindowRgn null means no shape, and the whole
    // rectangle would show.
    return region ? region : CreateRectRgn(0, 0, 0, 0);
}

// A 32-bit top-down DIB section of the image, and the monochrome mask an icon needs beside it.
HICON make_icon(const platform_image& image, bool cursor, int hot_x, int hot_y) {
    // The copy below is sized by the pixel vector while the mask loop indexes by width and height,
    // so the two must agree.
    if (!platform_image_complete(image))
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    // Negative height means the first row in memory is the top one, unlike the windows' own
    // surfaces in ensure_surface().
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour)
        return nullptr;
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
    // CreateBitmap wants each mask row padded to 16 bits: a width of 16 gives 2 bytes, 17 gives 4.
    const int stride = ((image.width + 15) / 16) * 2;
    // A mask bit of 0 draws the pixel, 1 leaves the screen as it is. The mask starts all drawn,
    // and pixels whose top byte is 0 get their bit set, the leftmost pixel in the highest bit: x =
    // 10 sets 0x20 in the row's second byte.
    std::vector<unsigned char> mask_bits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x] >> 24) == 0)
                mask_bits[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, mask_bits.data());
    ICONINFO icon{};
    icon.fIcon = cursor ? FALSE : TRUE;
    // A hot spot outside the image is pulled to its edge: 40 in an image 32 wide becomes 31. The
    // system uses it for cursors and ignores it for icons.
    icon.xHotspot = static_cast<DWORD>(std::clamp(hot_x, 0, image.width - 1));
    icon.yHotspot = static_cast<DWORD>(std::clamp(hot_y, 0, image.height - 1));
    icon.hbmMask = mask;
    icon.hbmColor = colour;
    HICON made = CreateIconIndirect(&icon);
    // CreateIconIndirect copies both bitmaps, so these are released whether or not it succeeded.
    DeleteObject(colour);
    if (mask)
        DeleteObject(mask);
    return made;
}

// The thread that runs the loop; the console's break handler runs on a thread of its own.
DWORD ui_thread = 0;

// Called by EnumThreadWindows for each top-level window of the loop's thread. The class name keeps
// out the outline and windows the system made there, and the owner test leaves out dialogs. The
// close is posted, not sent, so the handler's thread does not wait for the loop. A post that fails
// is not counted, and TRUE keeps the enumeration going to the next window.
BOOL CALLBACK post_close_to_main_window(HWND hwnd, LPARAM posted) {
    wchar_t name[32] = L"";
    GetClassNameW(hwnd, name, 32);
    if (std::wcscmp(name, window_class) == 0 && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER) &&
        PostMessageW(hwnd, WM_CLOSE, 0, 0))
        ++*reinterpret_cast<int*>(posted);
    return TRUE;
}

// TRUE tells the system the event is dealt with; FALSE passes it to the next handler, in the end
// the default one that ends the process.
BOOL WINAPI on_console_break(DWORD event) { return win32_windows::close_for_console_break(event) ? TRUE : FALSE; }

}  // namespace

// Other console events, such as the console being closed or the user logging off, are left to the
// system, and so is a break for which no close could be posted.
bool win32_windows::close_for_console_break(unsigned long event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return false;
    int posted = 0;
    if (ui_thread)
        EnumThreadWindows(ui_thread, post_close_to_main_window, reinterpret_cast<LPARAM>(&posted));
    return posted > 0;
}

// The core's record with the native window and its picture added. After ensure_surface() the DC,
// the bitmap and the pixel pointer are either all set or all null, so a non-null dc serves
// elsewhere as the test for "something has been presented".
struct win32_windows::win32_record : window_record {
    HWND hwnd = nullptr;
    bool mapped = false;  // on the screen: a shown window waits there for its first picture
    // The kept copy of what the window shows: a bottom-up DIB section, as presented.
    HDC dc = nullptr;
    HBITMAP dib = nullptr;
    // The bitmap the memory DC was created with, selected back before the DC is deleted.
    HGDIOBJ old_bitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int dib_w = 0;
    int dib_h = 0;

    // The order matters: a bitmap still selected into a DC cannot be deleted, so the DC lets go of
    // it and is deleted first. Also clears up a surface of which only one half could be made, and
    // does nothing when there is none.
    void drop_surface() {
        if (dc) {
            SelectObject(dc, old_bitmap);
            DeleteDC(dc);
        }
        if (dib)
            DeleteObject(dib);
        dc = nullptr;
        dib = nullptr;
        bits = nullptr;
        dib_w = dib_h = 0;
    }

    // Keeps the surface and its pixels while the size stays the same. Another size discards the
    // old picture without copying it over, so afterwards the surface holds just what present()
    // puts there. On false no surface is left.
    bool ensure_surface(int width, int height) {
        if (dib && dib_w == width && dib_h == height)
            return true;
        drop_surface();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;  // bottom-up, the program's own row order
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* memory = nullptr;
        HDC screen = GetDC(nullptr);
        dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        if (!dib || !dc) {
            drop_surface();
            return false;
        }
        old_bitmap = SelectObject(dc, dib);
        bits = static_cast<std::uint32_t*>(memory);
        dib_w = width;
        dib_h = height;
        return true;
    }
};

win32_windows::win32_windows() {
    // Pixels are the screen's own; the scale for dense screens is the program's choice
    // (scaled_windows.h), not the system's stretching.
    SetProcessDPIAware();
    // The classes must exist before native_create() makes the first window.
    register_classes();
    ui_thread = GetCurrentThreadId();
    // Installed last: from here on the handler may run on another thread at any moment, and it
    // reads ui_thread.
    SetConsoleCtrlHandler(on_console_break, TRUE);
}

// The break handler goes first, so that no new break is taken on while the windows disappear.
// Cursors and icons go last, because windows may still be using them until they are destroyed.
win32_windows::~win32_windows() {
    SetConsoleCtrlHandler(on_console_break, FALSE);
    for (const auto& [id, record] : windows()) {
        auto& w = static_cast<win32_record&>(*record);
        if (w.hwnd) {
            // DestroyWindow sends messages before it returns; without the pointer they take the
            // default path and not into an object being torn down.
            SetWindowLongPtrW(w.hwnd, GWLP_USERDATA, 0);
            DestroyWindow(w.hwnd);
        }
        w.drop_surface();
    }
    if (m_outline)
        DestroyWindow(static_cast<HWND>(m_outline));
    for (void* c : m_cursors)
        DestroyCursor(static_cast<HCURSOR>(c));
    for (void* i : m_icons)
        DestroyIcon(static_cast<HICON>(i));
}

win32_windows::win32_record* win32_windows::find_win32(platform_window window) { return find_as<win32_record>(window); }

win32_windows::win32_record* win32_windows::find_hwnd(void* hwnd) {
    for (const auto& [id, w] : windows())
        if (static_cast<win32_record&>(*w).hwnd == hwnd)
            return static_cast<win32_record*>(w.get());
    return nullptr;
}

// Creates the window hidden, since the style has no WS_VISIBLE; native_show() or the first
// present() puts it on the screen. Passing this lets the window procedure find the object. Until
// the call returns the record has no hwnd, so handle_message() gives the messages of creation to
// the default procedure. Returns null when the system refuses the window.
std::unique_ptr<window_core::window_record> win32_windows::native_create(window_kind kind, const platform_rect& rect) {
    auto record = std::make_unique<win32_record>();
    // No caption and no frame: the program draws everything. Application windows keep the
    // system menu and the minimise box, so the taskbar can minimise and restore them.
    DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    DWORD ex_style = 0;
    if (kind == window_kind::application) {
        style |= WS_SYSMENU | WS_MINIMIZEBOX;
        ex_style |= WS_EX_APPWINDOW;
    } else {
        // Tool windows get no button on the taskbar.
        ex_style |= WS_EX_TOOLWINDOW;
    }
    record->hwnd = CreateWindowExW(ex_style, window_class, L"", style, rect.x, rect.y, std::max(rect.w, 1),
                                   std::max(rect.h, 1), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!record->hwnd)
        return nullptr;
    return record;
}

void win32_windows::native_destroy(window_record& record) {
    auto& w = static_cast<win32_record&>(record);
    // The system activates some window when the active one goes, not necessarily one of
    // ours (an unowned box has no owner to return to): the keyboard goes back to the window
    // shown before it, before (so that the system has nothing left to choose) and after (a
    // system that follows an X server's focus may have taken it away meanwhile).
    const bool had_keyboard = GetActiveWindow() == w.hwnd;
    // 0 means there is no heir, or that this window did not have the keyboard; then the focus is
    // left alone.
    const platform_window heir = had_keyboard ? keyboard_heir(w.id) : 0;
    if (heir)
        focus_window(heir);
    // Cut off before the window is destroyed, so its last messages queue no events for a window
    // that is going away.
    SetWindowLongPtrW(w.hwnd, GWLP_USERDATA, 0);
    DestroyWindow(w.hwnd);
    w.drop_surface();
    if (heir)
        focus_window(heir);
}

void win32_windows::native_show(window_record& record, bool changed) {
    if (!changed)
        return;
    auto& w = static_cast<win32_record&>(record);
    // A window appears with its first picture, never as an empty rectangle: until the
    // program has presented into it, showing it only asks for the paint.
    w.mapped = w.shown && w.dc;
    // As for a window that goes (native_destroy).
    const platform_window heir = !w.shown && GetActiveWindow() == w.hwnd ? keyboard_heir(w.id) : 0;
    if (heir)
        focus_window(heir);
    // A window shown before it has a picture stays hidden here with mapped false; present() shows
    // it once the first pixels are in.
    ShowWindow(w.hwnd, w.mapped ? SW_SHOW : SW_HIDE);
    if (heir)
        focus_window(heir);
}

// Stacking order and keyboard stay as they are. The size is kept to at least 1 by 1, as on
// creation. The surface is not touched: it follows at the next present() with the new size.
void win32_windows::native_move(window_record& record, bool) {
    auto& w = static_cast<win32_record&>(record);
    SetWindowPos(w.hwnd, nullptr, w.rect.x, w.rect.y, std::max(w.rect.w, 1), std::max(w.rect.h, 1),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

platform_rect win32_windows::native_rect(window_record& record) {
    RECT r;
    // Right and bottom lie just outside the window, so the differences are the size: left 100 and
    // right 740 make a width of 640.
    GetWindowRect(static_cast<win32_record&>(record).hwnd, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void win32_windows::native_set_owner(window_record& record, window_record* owner) {
    auto& w = static_cast<win32_record&>(record);
    // An owned window keeps above its owner and leaves the taskbar to it.
    LONG_PTR ex_style = GetWindowLongPtrW(w.hwnd, GWL_EXSTYLE);
    if (owner || w.kind != window_kind::application)
        ex_style &= ~static_cast<LONG_PTR>(WS_EX_APPWINDOW);
    else
        ex_style |= WS_EX_APPWINDOW;
    SetWindowLongPtrW(w.hwnd, GWL_EXSTYLE, ex_style);
    // For a top-level window this index sets the owner, not a parent; null makes the window
    // unowned again.
    SetWindowLongPtrW(w.hwnd, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(owner ? static_cast<win32_record*>(owner)->hwnd : nullptr));
}

void win32_windows::set_window_title(platform_window window, const std::string& utf8_title) {
    if (win32_record* w = find_win32(window))
        SetWindowTextW(w->hwnd, win32_text::from_utf8(utf8_title).c_str());
}

void win32_windows::set_window_icon(platform_window window, platform_icon icon) {
    win32_record* w = find_win32(window);
    // Icon numbers start at 1, so 1 is m_icons[0]. Zero or a number never handed out leaves the
    // window's icon unchanged.
    if (!w || icon <= 0 || icon > static_cast<platform_icon>(m_icons.size()))
        return;
    auto handle = reinterpret_cast<LPARAM>(m_icons[static_cast<std::size_t>(icon - 1)]);
    // The window borrows the handle; it stays in m_icons until the destructor, after the windows
    // are gone.
    SendMessageW(w->hwnd, WM_SETICON, ICON_BIG, handle);
    SendMessageW(w->hwnd, WM_SETICON, ICON_SMALL, handle);
}

void win32_windows::minimize_window(platform_window window) {
    if (win32_record* w = find_win32(window))
        ShowWindow(w->hwnd, SW_MINIMIZE);
}

// The first call activates the window, the second gives it the keyboard. The system may refuse to
// bring a window forward while another program is in front.
void win32_windows::focus_window(platform_window window) {
    if (win32_record* w = find_win32(window)) {
        SetForegroundWindow(w->hwnd);
        SetFocus(w->hwnd);
    }
}

// The primary screen less the taskbar; if the system does not tell, the whole primary screen.
platform_rect win32_windows::work_area() {
    RECT r{0, 0, 0, 0};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0))
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void win32_windows::native_shape(window_record& record) {
    auto& w = static_cast<win32_record&>(record);
    // The system owns the region from here on.
    SetWindowRgn(w.hwnd, w.shape ? make_region(*w.shape) : nullptr, TRUE);
}

// The pixels are the whole picture, width by height, but just the part inside area is copied and
// drawn. Area counts from the top left and is clipped to the picture first; an empty remainder
// changes nothing on the screen.
void win32_windows::present(platform_window window, const std::uint32_t* pixels, int width, int height,
                            const platform_rect& area) {
    win32_record* w = find_win32(window);
    if (!w || !pixels || width <= 0 || height <= 0 || !w->ensure_surface(width, height))
        return;
    const platform_rect part = platform_intersect(area, {0, 0, width, height});
    if (platform_rect_empty(part))
        return;
    // Same layout on both sides (bottom-up rows of 0x00RRGGBB): one copy per row.
    for (int y = part.y; y < part.y + part.h; ++y) {
        // Rows are stored from the bottom up: in a picture 100 high, y = 0 is row 99 and y = 99 is
        // row 0.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        std::memcpy(w->bits + row + part.x, pixels + row + part.x, static_cast<std::size_t>(part.w) * 4);
    }
    // GDI collects calls in a batch per thread; it is emptied before the new pixels are read back
    // through the DC.
    GdiFlush();
    // The first picture of a window already asked to be shown. UpdateWindow sends WM_PAINT
    // straight to the window procedure, which draws from the surface just filled, so no blit is
    // needed.
    if (w->shown && !w->mapped) {
        w->mapped = true;
        ShowWindow(w->hwnd, SW_SHOW);
        UpdateWindow(w->hwnd);
        return;
    }
    blit(*w, part);
}

// The windows have no frame, so client and picture coordinates are the same. The DC takes y from
// the top although the bitmap is stored bottom-up, so no flipping is needed here.
void win32_windows::blit(win32_record& w, const platform_rect& area) {
    if (!w.dc)
        return;
    HDC target = GetDC(w.hwnd);
    BitBlt(target, area.x, area.y, area.w, area.h, w.dc, area.x, area.y, SRCCOPY);
    ReleaseDC(w.hwnd, target);
}

// Null releases the mouse.
void win32_windows::native_capture(window_record* w) {
    if (w)
        SetCapture(static_cast<win32_record*>(w)->hwnd);
    else
        ReleaseCapture();
}

platform_point win32_windows::cursor_position() {
    POINT p{0, 0};
    GetCursorPos(&p);
    return {p.x, p.y};
}

platform_cursor win32_windows::create_cursor(const platform_image& image, int hot_x, int hot_y) {
    HICON cursor = make_icon(image, true, hot_x, hot_y);
    if (!cursor)
        return 0;
    // The number returned is the position plus one, which leaves 0 for failure. Entries are not
    // removed before the destructor, so a number stays valid as long as the object does.
    // create_icon() counts the same way.
    m_cursors.push_back(cursor);
    return static_cast<platform_cursor>(m_cursors.size());
}

platform_icon win32_windows::create_icon(const platform_image& image) {
    HICON icon = make_icon(image, false, 0, 0);
    if (!icon)
        return 0;
    m_icons.push_back(icon);
    return static_cast<platform_icon>(m_icons.size());
}

void win32_windows::set_cursor(platform_cursor cursor) {
    // Remembered because the system asks again with WM_SETCURSOR as the mouse moves, and the
    // window class has no cursor of its own to fall back on.
    m_cursor = cursor;
    HCURSOR shown = nullptr;
    // A number from create_cursor() picks the program's own image; otherwise it is the system's
    // wait cursor or, for 0 and unknown numbers, the arrow.
    if (cursor > 0 && cursor <= static_cast<platform_cursor>(m_cursors.size()))
        shown = static_cast<HCURSOR>(m_cursors[static_cast<std::size_t>(cursor - 1)]);
    else
        shown = LoadCursorW(nullptr, MAKEINTRESOURCEW(cursor == platform_cursor_wait ? 32514 : 32512));  // IDC_WAIT, IDC_ARROW
    SetCursor(shown);
}

// Milliseconds since the system started, wrapping to 0 after about 49.7 days. Compare times by
// unsigned subtraction, which stays right across the wrap.
std::uint32_t win32_windows::milliseconds() { return GetTickCount(); }

int win32_windows::screen_dpi() {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    // 96 dots per inch is Windows' unscaled size, used when the screen gives no answer.
    return dpi > 0 ? dpi : 96;
}

bool win32_windows::set_clipboard_text(const std::string& utf8_text) {
    // The clipboard wants an owner window; any of ours will do.
    HWND owner = nullptr;
    for (const auto& [id, w] : windows())
        if (HWND hwnd = static_cast<win32_record&>(*w).hwnd) {
            owner = hwnd;
            break;
        }
    if (!owner || !OpenClipboard(owner))
        return false;
    std::wstring text;
    // Clipboard text ends its lines with CR LF: "a\nb" becomes "a\r\nb", while a line feed that
    // already follows a CR is left as it is.
    for (wchar_t c : win32_text::from_utf8(utf8_text)) {
        if (c == L'\n' && (text.empty() || text.back() != L'\r'))
            text += L'\r';
        text += c;
    }
    bool ok = false;
    if (EmptyClipboard()) {
        // The clipboard takes movable global memory, and the text must end in a zero: two
        // characters need 6 bytes.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        if (void* locked = memory ? GlobalLock(memory) : nullptr) {
            std::memcpy(locked, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
            GlobalUnlock(memory);
            ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        // Once SetClipboardData succeeds the memory belongs to the system and must not be freed;
        // it is still ours only after a failure.
        if (!ok && memory)
            GlobalFree(memory);
    }
    // Reached on success and failure alike, since other programs cannot open the clipboard while
    // it is held here.
    CloseClipboard();
    return ok;
}

std::vector<platform_system_command> win32_windows::system_menu(platform_window window) {
    std::vector<platform_system_command> entries;
    win32_record* w = find_win32(window);
    // FALSE asks for the window's own copy of the menu. A window without a system menu gives an
    // empty list.
    HMENU menu = w ? GetSystemMenu(w->hwnd, FALSE) : nullptr;
    if (!menu)
        return entries;
    // The system enables and grays its entries only when the menu is about to open.
    SendMessageW(w->hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    const int count = GetMenuItemCount(menu);
    for (int at = 0; at < count; ++at) {
        platform_system_command entry;
        entry.id = static_cast<std::uint32_t>(GetMenuItemID(menu, at));
        wchar_t text[256] = L"";
        int length = GetMenuStringW(menu, static_cast<UINT>(at), text, 256, MF_BYPOSITION);
        entry.utf8_text = win32_text::to_utf8(std::wstring_view(text, length > 0 ? static_cast<std::size_t>(length) : 0));
        entry.grayed = GetMenuState(menu, static_cast<UINT>(at), MF_BYPOSITION) == MF_GRAYED;
        // Separators have no text. They stay in the list with id 0, which run_system_command()
        // ignores.
        if (entry.utf8_text.empty())
            entry.id = 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void win32_windows::run_system_command(platform_window window, std::uint32_t id) {
    // Posted: a move or size runs the system's own loop, which must not start inside the
    // program's handler.
    if (win32_record* w = find_win32(window); w && id)
        PostMessageW(w->hwnd, WM_SYSCOMMAND, id, 0);
}

// The window is made on first use and then kept: hide_outline() just hides it, and the destructor
// destroys it. Its styles keep it on top without ever taking the keyboard.
void win32_windows::show_outline(const platform_rect& rect) {
    if (!m_outline)
        m_outline = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE,
                                    outline_class, L"", WS_POPUP, rect.x, rect.y, rect.w, rect.h, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    HWND band = static_cast<HWND>(m_outline);
    if (!band)
        return;
    // A frame: the rectangle less its inside.
    HRGN frame = CreateRectRgn(0, 0, rect.w, rect.h);
    // For a rectangle of 100 by 50 the inside runs from (2, 2) to (98, 48), leaving a band 2
    // pixels wide on each side.
    HRGN inside = CreateRectRgn(outline_width, outline_width, rect.w - outline_width, rect.h - outline_width);
    CombineRgn(frame, frame, inside, RGN_DIFF);
    DeleteObject(inside);
    SetWindowPos(band, HWND_TOPMOST, rect.x, rect.y, std::max(rect.w, 1), std::max(rect.h, 1),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The system takes over the frame region here, which is why just the inside one is deleted
    // above.
    SetWindowRgn(band, frame, TRUE);
}

void win32_windows::hide_outline() {
    if (m_outline)
        ShowWindow(static_cast<HWND>(m_outline), SW_HIDE);
}

// Turns one mouse message into an event. A position comes in client coordinates for moves and
// buttons but in screen coordinates for the wheel, which screen_point tells apart; it is brought
// to screen coordinates first, so the event can go to a window other than the one that got the
// message.
void win32_windows::mouse_event(win32_record& source, platform_event_type type, int button, std::intptr_t lparam,
                                std::uintptr_t wparam, bool screen_point, int wheel) {
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (!screen_point)
        ClientToScreen(source.hwnd, &p);
    // The capture holder comes first. The system sends the wheel to the window with the keyboard,
    // so without a capture it is redirected to our window under the pointer. Failing both, the
    // window that got the message keeps the event.
    win32_record* target = find_win32(capture_holder());
    if (!target && screen_point)
        target = find_hwnd(WindowFromPoint(p));
    if (!target)
        target = &source;
    // The event's x and y count from the target's corner, not the source's: screen x 500 over a
    // window whose left edge is at 420 gives 80. They can be negative while the mouse is captured.
    RECT r;
    GetWindowRect(target->hwnd, &r);
    platform_event e;
    e.type = type;
    e.window = target->id;
    e.screen_x = p.x;
    e.screen_y = p.y;
    e.x = p.x - r.left;
    e.y = p.y - r.top;
    // The MK_ flags are the platform's button flags.
    e.buttons = static_cast<std::uint32_t>(GET_KEYSTATE_WPARAM(wparam)) & 0x1Fu;
    e.button = button;
    e.wheel = wheel;
    // The window class does not ask for the system's double-click messages, so a second press
    // arrives as an ordinary one and is judged here by window, button, place and time.
    if (type == platform_event_type::button_down)
        e.double_click = clicks().is_double(target->id, button, p.x, p.y, milliseconds());
    queue(e);
}

// Runs inside DispatchMessageW, or inside a system call that sends a message, so it queues events
// and does not call the program. Returning 0 marks a message as handled; those not listed go to
// the default procedure.
std::intptr_t win32_windows::handle_message(void* handle, unsigned message, std::uintptr_t wparam,
                                            std::intptr_t lparam) {
    HWND hwnd = static_cast<HWND>(handle);
    win32_record* w = find_hwnd(hwnd);
    if (!w)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    using type = platform_event_type;
    switch (message) {
    case WM_MOUSEMOVE: mouse_event(*w, type::mouse_move, 0, lparam, wparam, false, 0); return 0;
    case WM_LBUTTONDOWN: mouse_event(*w, type::button_down, 0, lparam, wparam, false, 0); return 0;
    case WM_RBUTTONDOWN: mouse_event(*w, type::button_down, 1, lparam, wparam, false, 0); return 0;
    case WM_MBUTTONDOWN: mouse_event(*w, type::button_down, 2, lparam, wparam, false, 0); return 0;
    case WM_LBUTTONUP: mouse_event(*w, type::button_up, 0, lparam, wparam, false, 0); return 0;
    case WM_RBUTTONUP: mouse_event(*w, type::button_up, 1, lparam, wparam, false, 0); return 0;
    case WM_MBUTTONUP: mouse_event(*w, type::button_up, 2, lparam, wparam, false, 0); return 0;
    case WM_MOUSEWHEEL:
        // The wheel's delta is passed on as it comes: 120 for one notch, positive when turned away
        // from the user.
        mouse_event(*w, type::wheel, 0, lparam, wparam, true, GET_WHEEL_DELTA_WPARAM(wparam));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        platform_event e;
        bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        e.type = down ? type::key_down : type::key_up;
        e.window = w->id;
        e.key = static_cast<std::int32_t>(wparam);
        // Bit 30 says the key was already down. It is also set on every release, so it counts as a
        // repeat only for a press.
        e.repeat = down && (lparam & (1 << 30)) != 0;
        queue(e);
        // Alt+F4 keeps its meaning and comes back as a close; Alt or F10 alone must not put
        // the keyboard into the system menu, whose keys the program would then miss.
        if (message == WM_SYSKEYDOWN && wparam == VK_F4)
            return DefWindowProcW(hwnd, message, wparam, lparam);
        return 0;
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
        auto unit = static_cast<std::uint32_t>(wparam);
        bool alt = (lparam & (1 << 29)) != 0, extended = (lparam & (1 << 24)) != 0;
        // Characters beyond 0xFFFF come as two messages, a high and a low surrogate. The high one
        // waits for its partner: 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. A low one without a high one before it is dropped.
        if (unit >= 0xD800 && unit < 0xDC00) {
            m_high_surrogate = static_cast<std::uint16_t>(unit);
            return 0;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            if (m_high_surrogate)
                queue_character(w->id, 0x10000 + ((m_high_surrogate - 0xD800u) << 10) + (unit - 0xDC00), alt, extended);
            m_high_surrogate = 0;
            return 0;
        }
        // An ordinary character ends the wait, so a leftover high surrogate cannot join a later
        // low one.
        m_high_surrogate = 0;
        queue_character(w->id, unit, alt, extended);
        // Alt+Space opens the system menu.
        if (message == WM_SYSCHAR && unit == L' ')
            return DefWindowProcW(hwnd, message, wparam, lparam);
        return 0;
    }
    // Just reported: the default procedure would destroy the window at once, while here the
    // program decides. The posts of the console break handler arrive here too.
    case WM_CLOSE: {
        platform_event e;
        e.type = type::close;
        e.window = w->id;
        queue(e);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // lparam is the window that gets the mouse now. The core is told only if that is another
        // window and the core still counts this one as the holder.
        if (reinterpret_cast<HWND>(lparam) != hwnd && capture_holder() == w->id)
            capture_lost();
        return 0;
    case WM_SETCURSOR:
        // TRUE stops the system from setting a cursor of its own afterwards.
        if (LOWORD(lparam) == HTCLIENT) {
            set_cursor(m_cursor);
            return TRUE;
        }
        break;
    case WM_ERASEBKGND:
        // Claims the background is erased, so no blank fill flashes up before the picture is
        // copied.
        return 1;
    case WM_PAINT: {
        // The kept copy answers; the program is asked only for what it never presented.
        PAINTSTRUCT paint;
        // Also marks the area as painted; without it the system would keep sending WM_PAINT.
        BeginPaint(hwnd, &paint);
        const RECT& r = paint.rcPaint;
        platform_rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
        if (w->dc)
            BitBlt(paint.hdc, area.x, area.y, area.w, area.h, w->dc, area.x, area.y, SRCCOPY);
        // Covers a window that has grown past its picture: with a surface 300 wide and an area
        // reaching to 400, the old part is copied above and the program is asked to paint the
        // area.
        if (!w->dc || area.x + area.w > w->dib_w || area.y + area.h > w->dib_h)
            invalidate_window(w->id, area);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Handles at most one message and returns false when the queue is empty. WM_QUIT is taken off and
// otherwise ignored. TranslateMessage must come before the dispatch: it makes the WM_CHAR messages
// out of key presses, and they arrive on later calls.
bool win32_windows::native_poll() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message != WM_QUIT) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// Sleeps until input or a message comes or the time is up. MWMO_INPUTAVAILABLE also wakes it for
// input already seen but still in the queue, which it would otherwise sleep through. Zero or less
// returns at once; cast to DWORD, -1 would mean waiting without end.
void win32_windows::native_wait(int timeout_ms) {
    if (timeout_ms > 0)
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(timeout_ms), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}
