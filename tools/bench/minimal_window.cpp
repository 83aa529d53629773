// The yardstick for the game's start-up: the smallest Qt Widgets program that shows one empty window and
// ends once it is on screen.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(777, 203);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
