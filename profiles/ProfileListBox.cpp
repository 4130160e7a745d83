/*
 * Fills a QListWidget with profile names for FillProfileList, putting each name at its sorted
 * place when sorting is on, and adds a key filter so that the first arrow press selects a row
 * instead of moving past it.
 */
#include "profiles/ProfileListBox.h"

#include "profiles/NameOrder.h"

#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace {

class FirstStepSelects final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* list = static_cast<QListWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only ↑ and ↓ on a non-empty list with nothing selected are taken; once any row is
        // selected, arrows reach the list as usual.
        if ((key != Qt::Key_Down && key != Qt::Key_Up) || list->count() == 0 || !list->selectedItems().isEmpty())
            return false;
        // currentRow() is -1 when no row is current, so max turns that into row 0. Returning true
        // swallows the key, so the list does not also step.
        list->setCurrentRow(std::max(0, list->currentRow()), QItemSelectionModel::ClearAndSelect);
        return true;
    }
};

} // namespace

void ProfileListBox::Clear()
{
    list_.clear();
}

void ProfileListBox::Add(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    int row = list_.count();
    if (sorted_) {
        // Binary search for the first entry that sorts after the name.
        int low = 0;
        // Upper-bound search. Inserting B into A, B, B, C: mid 2 (B) is not after B, so low
        // becomes 3; mid 3 (C) is, so row becomes 3. The new B lands after the existing ones,
        // keeping file order.
        while (low < row) {
            const int mid = (low + row) / 2;
            if (NameLess(name, list_.item(mid)->text().toStdString()))
                row = mid;
            else
                low = mid + 1;
        }
    }
    list_.insertItem(row, text);
}

void SelectCurrentOnFirstStep(QListWidget& list)
{
    // The filter is a child of the list and is deleted with it.
    list.installEventFilter(new FirstStepSelects(&list));
}
