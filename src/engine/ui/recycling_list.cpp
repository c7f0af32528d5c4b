/*
 * Shows a long list through a few reused cell views. ReloadData measures the cells into `tops`,
 * and ShowCellsInView, run on each update, frees the views that scrolled out and fills those that
 * scrolled in. The source's cellView is expected to get its view through TakeView.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Declare(Fields& fields) {
    fields.Required("scrollView", scrollView);
    fields.Optional("spacing", spacing);
}

void RecyclingList::ReloadData() {
    // Holds one entry more than there are cells. Sizes 100 and 50 with spacing 10 give 0, 110 and
    // 170, and a content height of 160.
    tops.assign(1, 0);
    for (int i = 0, count = source.numberOfCells(); i < count; ++i)
        tops.push_back(tops.back() + source.cellSize(i) + spacing);
    Object& content = scrollView->Content();
    content.SetSize({content.Size().x, std::max(tops.back() - spacing, 0.0f)});
    scrollView->ScrollTo(scrollView->Offset());
    // Frees all the views, so that the cells in view are filled again from the new data.
    for (Cell& cell : cells) cell.index.reset();
    ShowCellsInView();
}

void RecyclingList::ShowCellsInView() {
    const float top = scrollView->Offset();
    const float bottom = top + object().Size().y;
    const auto isInView = [&](int index) { return tops[index] < bottom && tops[index + 1] > top; };
    // Freeing comes first, so the cells shown below can reuse these views.
    for (Cell& cell : cells) {
        if (cell.index && !isInView(*cell.index)) cell.index.reset();
    }
    for (int i = 0; i + 1 < std::ssize(tops); ++i) {
        if (isInView(i) && std::ranges::none_of(cells, [i](const Cell& cell) { return cell.index == i; })) ShowCell(i);
    }
    for (const Cell& cell : cells) cell.view->SetActive(cell.index.has_value());
}

void RecyclingList::ShowCell(int index) {
    Object& view = source.cellView(index);
    view.SetAnchors({.min = {0, 1}, .max = {1, 1}, .pivot = {0.5f, 1}});
    view.SetSizeDelta({0, tops[index + 1] - tops[index] - spacing});
    view.SetPosition({0, -tops[index]});
    for (Cell& cell : cells) {
        // Only here is the view marked as taken. Until then TakeView would hand out the same one
        // again, so cellView should take just one.
        if (cell.view == &view) cell.index = index;
    }
}

Object& RecyclingList::TakeView(const Template<>& cellTemplate) {
    for (const Cell& cell : cells) {
        if (cell.index || cell.madeFrom != cellTemplate) continue;
        cell.view->SetActive(true);
        return *cell.view;
    }
    return *cells.emplace_back(Cell{cellTemplate.Create(&scrollView->Content()), cellTemplate}).view;
}
