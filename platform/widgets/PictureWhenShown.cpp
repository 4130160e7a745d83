#include "platform/widgets/PictureWhenShown.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {

class PictureLoader : public QObject {
  public:
    PictureLoader(QLabel* label, const QString& file) : QObject(label), label_(label), file_(file)
    {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the first paint, so the picture is never missing on screen.
        if (watched == label_ && event->type() == QEvent::Show) {
            label_->removeEventFilter(this);
            label_->setPixmap(QPixmap(file_));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLabel* label_;
    QString file_;
};

} // namespace

void SetPictureWhenShown(QLabel* label, const QString& file)
{
    new PictureLoader(label, file);
}
