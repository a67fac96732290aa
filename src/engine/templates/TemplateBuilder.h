#pragma once

struct BlueprintNode;
class SceneObject;

// Turns a blueprint into objects in two steps, so that templates which refer to each other can both be half built.
namespace TemplateBuilder {

// Makes the objects below `object` and all the components.
void MakeShape(BlueprintNode& node, SceneObject& object);
// Writes the fields, binds the ids, and checks that nothing required is left unbound.
void Fill(BlueprintNode& root);

} // namespace TemplateBuilder
