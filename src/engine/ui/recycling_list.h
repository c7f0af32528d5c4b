#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

// A vertical list that keeps only the cells in view, and reuses those that scroll out. It sits beside a ScrollView
// whose content has no layout.
class RecyclingList : public Component {
public:
    struct DataSource {
        std::function<int()> numberOfCells;
        std::function<float(int index)> cellSize;
        // Takes a view with GetCellView, fills it in and returns it.
        std::function<Object&(int index)> cellView;
    };

    void Declare(Fields& fields) override;

    // The source must live as long as the list.
    void SetDataSource(DataSource newSource) { source = std::move(newSource); }
    void ReloadData();

    template <class T>
    T& GetCellView(const Template<T>& cellTemplate) {
        return *TakeView(Template<>(cellTemplate)).template Get<T>();
    }

private:
    struct Cell {
        Handle<Object> view;
        Template<> madeFrom;
        // None while it waits to be reused.
        std::optional<int> index;
    };

    void OnUpdate() override { ShowCellsInView(); }
    void ShowCellsInView();
    void ShowCell(int index);
    Object& TakeView(const Template<>& cellTemplate);

    Handle<ScrollView> scrollView;
    float spacing = 0;
    DataSource source;
    // Where each cell begins, and last where one more would.
    std::vector<float> tops{0};
    std::vector<Cell> cells;
};
