// Bakes the assets that are XML: templates, materials, animations and skeletons.
#pragma once

namespace magpie::bake {

class Job;
class Pipeline;
class TemplateExpander;

// Knows the styles and pieces that every template may use.
TemplateExpander LoadSharedDefinitions(Job& job);

void AddTemplateStep(Pipeline& pipeline);

}  // namespace magpie::bake
