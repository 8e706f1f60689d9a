/*
 * Shows one plain white Qt window and logs a line from its paint handler, as a yardstick for
 * starting a program.
 */
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        qInfo("First frame");
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    BareWindow window;
    window.resize(768, 1024);
    window.show();
    return QApplication::exec();
}
