// A chat line from the other copy as this copy shows it: under the peer's own player number
// whatever the line claims, no longer than a fair peer can type, and with nothing in it that
// could start a line of its own.
#pragma once

#include <QString>

#include <string>

namespace kestrabay::ui {

class PeerChat {
public:
    // The typed part of a line: the chat input's 150 characters.
    static constexpr int kMaxTypedUnits = 150;

    // The beginning of a line, "<TXTMSG>*" on, as the link cut it; the text to show.
    QString Begin(const std::string& message, int peer);
    // More bytes of the same line; the text to add to it (empty once the line is full).
    QString More(const std::string& bytes);

private:
    QString Take(QString text);

    int left_ = 0;  // typed units the line may still take
};

// Control characters and line or paragraph separators become U+FFFD, tabs spaces.
QString Neutralised(QString text);

}  // namespace kestrabay::ui
