// The long fixed texts of the message boxes, translated where a box shows them.
#pragma once

#include <QtGlobal>

namespace kestrabay::ui::texts {

// QT_TRANSLATE_NOOP yields the literal itself, so the array holds the English text, and the
// translation tools record it under the context "Boxes". A box finds its translation only when it
// translates with that same context and exactly this text, which is the lookup key: changing any
// character, including the double spaces between sentences, leaves existing translations unmatched
// until the translation files are brought up to date.
inline constexpr char kNetworkHelp[] = QT_TRANSLATE_NOOP(
    "Boxes",
    "You need to establish a network connection before you can play Kestrabay.  The person who "
    "will be hosting the game needs to click the Listen button.  Once they are in listening mode "
    "an opponent may click the Connect button to establish a network connection.  The game will "
    "automatically start when a connection is made.  You can find your own IP address by going "
    "to the Start menu in Windows and choose the run option.  When the Run window appears type "
    "'command' without the ' marks then push enter.  When the DOS window appears type "
    "'ipconfig', once again without the ' marks, and push enter to see your IP address "
    "information.  Alternatively you can go to a webpage such as whatismyipaddress.com "
    "or www.whatismyip.com to see your internet IP address.  Please note that if you are "
    "playing on a LAN those webpage will not work.  You will then need to give that IP address "
    "information to your friend either through e-mail, internet relay chat, or through a "
    "program such as AIM, ICQ, or MSN Messenger.");

// Shown both by the connection window's How to play button and by the board's File menu.
inline constexpr char kRules[] = QT_TRANSLATE_NOOP(
    "Boxes",
    "Click the dice in the top right corner when its your turn.  Move anywhere from 0 spaces up "
    "to the amount you rolled.  If you roll the skull you can move the pirate up to 3 spaces to "
    "either steal your opponents coins, block your opponent from going to an island, or block "
    "your opponent from leaving an island.  Your goal is to make your way to each island and "
    "pick up the coins then return them to your hideaway on Saseno.  You can return to Saseno as "
    "often as you would like to store any coins that are currently in your possession.  If the "
    "pirate moves to your space and you have coins in your possession, then the pirate takes "
    "your coins and they are returned to the island(s) where you got them.  If the pirate blocks "
    "the path into an island nobody can move to or from that island until the pirate moves "
    "first!");

// The two "\n\n" escapes are part of the key and put a blank line between the paragraphs; a
// translation that drops them loses that break. The content is fixed text, not built from
// settings.
inline constexpr char kAbout[] = QT_TRANSLATE_NOOP(
    "Boxes",
    "Written by Thistlewick.\n\nIf you find bugs please e-mail a description of what went wrong "
    "to bugs@kestrabay.example.org");

// As an inline constexpr variable in a header, each file that includes it shares one definition,
// so every box shows the same object. The escaped quotes are plain quote characters in both the
// key and the shown text.
inline constexpr char kDonate[] = QT_TRANSLATE_NOOP(
    "Boxes",
    "Kestrabay is free and will stay free.  If you enjoy it, please think about giving a little "
    "money to medical research.  Scientists are working on better treatments and cures "
    "for cancer, heart disease, Alzheimer's, diabetes and many rare illnesses, and much of that "
    "work is paid for by donations.  To find a place to give, go to www.charitynavigator.org and "
    "search for \"medical research\": you will get a list of rated charities to choose from.  "
    "Even a small gift makes a difference.  Thank you very much for your support!");

// The text is worded as a yes-or-no question and shares the "Boxes" context, so all box texts sit
// in one group in the translation files.
inline constexpr char kExitQuestion[] =
    QT_TRANSLATE_NOOP("Boxes", "Thanks for playing Kestrabay!  Are you sure you want to quit?");

// The guide behind the board's File menu: what the game offers beyond its rules, one paragraph
// each. %1 stands for a caption of a window, filled in as that window shows it.
inline constexpr const char* kGuide[] = {
    QT_TRANSLATE_NOOP("Boxes",
                      "Finding each other: %1 in the first window lists this computer's "
                      "addresses to give a friend, with a link to copy, and the games waiting on "
                      "your network: double-click one to join it.  While you host, Kestrabay asks "
                      "the router to forward the port and says in one line how that went."),
    QT_TRANSLATE_NOOP("Boxes",
                      "No friend at hand: %1 in the first window starts a match against the "
                      "computer, as fierce a captain as you choose.  No network is needed."),
    QT_TRANSLATE_NOOP("Boxes",
                      "The keyboard: Ctrl+R rolls the die when it is yours.  After a roll by key, "
                      "Tab and the arrow keys go from one space you may move to to the next, and "
                      "Space or Enter moves there.  In the first window, Enter in the address or "
                      "the port box connects."),
    QT_TRANSLATE_NOOP("Boxes",
                      "Invitations: a link kestrabay://ADDRESS:PORT, clicked or given on the "
                      "command line, joins that game at once.  kestrabay --help lists the other "
                      "options."),
    QT_TRANSLATE_NOOP("Boxes",
                      "Kestrabay remembers the last address and port, and offers the addresses "
                      "you joined as you type.  %1 in this menu turns the sounds off and on."),
};

}  // namespace kestrabay::ui::texts
