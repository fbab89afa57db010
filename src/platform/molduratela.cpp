/*
 * Reads a window's frame margins straight from the X server when Qt runs on xcb, and asks Qt
 * otherwise. de() picks the source; the connection is opened once, at the first call that needs
 * it, and kept until the program ends.
 */
#include "platform/molduratela.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef NELVI_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// A connection of our own to the display Qt uses: only to read a property.
class conexaoX
{
public:
    conexaoX()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            // A connection in error still has to be released.
            xcb_disconnect(m_c);
            m_c = nullptr;
            return;
        }
        const char nome[] = "_NET_FRAME_EXTENTS";
        // With 0 the name is registered if nobody has done so yet, so having the atom does not
        // show that a window manager sets the property.
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(nome), nome), nullptr);
        if (r)
            m_extensao = r->atom;
        std::free(r);
    }
    ~conexaoX()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    conexaoX(const conexaoX&) = delete;
    conexaoX& operator=(const conexaoX&) = delete;

    bool ativa() const { return m_c && m_extensao != XCB_ATOM_NONE; }

    QMargins extensao(xcb_window_t janela) const
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, janela, m_extensao, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        QMargins m;
        // Four 32-bit values make 16 bytes; any other reply leaves the margins null.
        if (r && r->type == XCB_ATOM_CARDINAL && r->format == 32 && xcb_get_property_value_length(r) == 16) {
            // Left, right, top, bottom.
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
            // QMargins takes left, top, right, bottom: 1, 1, 30, 4 becomes (1, 30, 1, 4).
            m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        std::free(r);
        return m;
    }

private:
    xcb_connection_t* m_c = nullptr;
    xcb_atom_t m_extensao = XCB_ATOM_NONE;
};

const conexaoX& conexao()
{
    static const conexaoX c;
    return c;
}

}  // namespace
#endif

QMargins molduraTela::de(const QWindow* janela)
{
    if (!janela)
        return QMargins();
#ifdef NELVI_XCB
    if (conexao().ativa())
        return conexao().extensao(static_cast<xcb_window_t>(janela->winId()));
#endif
    return janela->frameMargins();
}
