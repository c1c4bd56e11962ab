/*
 * Turns arbitrary bytes into text that stays on one output line. textUnitAt classifies what starts
 * at one offset, and appendEscaped advances by the length it returns, which is at least 1, so the
 * walk ends. The three public printing functions all go through that walk.
 */
#include "host/ui/PrintedText.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace vm::ui {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// Appends the text as escapeControls prints it; `quoted` also writes " and \ as \" and \\.
void appendEscaped(std::string& out, const std::string& text, bool quoted) {
    for (std::size_t i = 0; i < text.size();) {
        TextUnit unit = textUnitAt(text, i);
        char c = text[i];
        if (unit.kind == TextUnit::Kind::Plain) {
            // Both characters are single bytes, so testing the unit's first byte is enough.
            if (quoted && (c == '"' || c == '\\')) out += '\\';
            out.append(text, i, unit.length);
        } else if (unit.kind == TextUnit::Kind::NotUtf8) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", unit.code);
            out += buf;
        } else if (unit.code == '\n') {
            out += "\\n";
        } else if (unit.code == '\t') {
            out += "\\t";
        } else if (unit.code == '\r') {
            out += "\\r";
        } else {
            // Control codes go no higher than U+2029, so four hex digits suffice and the six
            // characters plus terminator fit.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", unit.code);
            out += buf;
        }
        i += unit.length;
    }
}

}  // namespace

// The caller must pass an offset below text.size(), since the lead byte is read unchecked.
TextUnit textUnitAt(std::string_view text, std::size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        bool control = lead < 0x20 || lead == 0x7f;
        return TextUnit{control ? TextUnit::Kind::Control : TextUnit::Kind::Plain, 1, lead};
    }
    // The length of the character the lead byte begins, and the range its second byte must lie
    // in (narrower after some leads: no overlong forms, no surrogates, nothing past U+10FFFF).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;
    unsigned code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    }
    // Leads that match no range above leave length at 0 and fail here, as does a character cut off
    // by the end of the text.
    bool whole = length != 0 && at + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(next) || (k == 1 && (next < low || next > high))) whole = false;
        // Each continuation byte adds six bits: E2 80 A8 goes from 0x02 to 0x80 to 0x2028, a line
        // separator.
        code = (code << 6) | (next & 0x3f);
    }
    // Only the lead byte is consumed: E2 followed by 'A' prints as \xe2 and then A.
    if (!whole) return TextUnit{TextUnit::Kind::NotUtf8, 1, lead};
    bool control = (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029;
    return TextUnit{control ? TextUnit::Kind::Control : TextUnit::Kind::Plain, length, code};
}

std::string escapeControls(const std::string& text) {
    std::string out;
    appendEscaped(out, text, false);
    return out;
}

std::string quoteText(const std::string& text) {
    std::string out = "\"";
    appendEscaped(out, text, true);
    out += '"';
    return out;
}

std::string printedJson(const nlohmann::json& value) {
    // The replace handler matters because dump would otherwise throw on invalid UTF-8. dump
    // escapes C0 itself but passes DEL, C1 and the separators through, which escapeControls then
    // catches.
    return escapeControls(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vm::ui
