#pragma once

#include <QByteArray>
#include <QString>

namespace zorb::ui {

// The text of a document the game ships, such as the player's guide: UTF-8 when the bytes are valid
// UTF-8, else the Cyrillic code page of the desktop the game was first made for (Windows-1251).
QString documentText(const QByteArray& bytes);

}  // namespace zorb::ui
