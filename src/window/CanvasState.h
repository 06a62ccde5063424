#pragma once

#include <QString>

class AppModel;

// What fills the canvas, decided from the model alone, first match wins:
// nothing selected → welcome; a product → the stage (so a reload keeps the
// stage until the product is replaced); loading → labelled progress; an
// error → the error view with its retry; else a bare progress indicator.
enum class CanvasState { welcome, stage, loading, error, waiting };

namespace CanvasStates {

CanvasState of(bool selected, bool hasProduct, bool loading, bool hasError);
CanvasState of(const AppModel &model);

} // namespace CanvasStates
