// The floor for the game's start-up: the smallest Qt Widgets program that shows what the game's first window
// shows, a window of its size with a line of text in the game's font and the splash picture, read from the
// current folder as the game reads it. It ends once it has been painted, and leaves as the game does, without
// taking its windows down one by one.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, splash_);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    QImage splash_{QStringLiteral("my!.jpg")};
    bool painted_ = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    Window window;
    window.resize(777, 203);
    QLabel text(QStringLiteral("Введите ваше имя:"), &window);
    text.move(360, 8);
    window.show();
    const int code = app.exec();
    std::fflush(nullptr);
    std::_Exit(code);
}
