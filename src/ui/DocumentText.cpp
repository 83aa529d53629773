#include "ui/DocumentText.h"

#include <QStringDecoder>

namespace zorb::ui {

QString documentText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    QStringDecoder cyrillic("Windows-1251");
    if (!cyrillic.isValid()) {
        return QString::fromLatin1(bytes);  // a Qt without the code page still shows the Latin letters
    }
    return cyrillic.decode(bytes);
}

}  // namespace zorb::ui
