/*
 * Reduces the model to one canvas state: the overload taking four flags holds the precedence and
 * needs no model, while the other only collects those flags.
 */
#include "window/CanvasState.h"

#include "app/AppModel.h"

namespace CanvasStates {

CanvasState of(bool selected, bool hasProduct, bool loading, bool hasError)
{
    if (!selected)
        return CanvasState::welcome;
    if (hasProduct)
        return CanvasState::stage;
    if (loading)
        return CanvasState::loading;
    if (hasError)
        return CanvasState::error;
    return CanvasState::waiting;
}

CanvasState of(const AppModel &model)
{
    return of(model.store().selectedApp().has_value(), model.loaded().product().has_value(), model.loaded().loading(),
              model.loaded().error().has_value());
}

} // namespace CanvasStates
