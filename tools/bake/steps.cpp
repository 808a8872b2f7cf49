/*
 * Registers the steps of the bake with the pipeline, mostly through one Add function for each
 * subject, which keeps the details of the steps beside their own code.
 */
#include "bake/steps.h"

#include "bake/atlases/art_steps.h"
#include "bake/audio/audio_steps.h"
#include "bake/levels/object_steps.h"
#include "bake/pipeline/pipeline.h"
#include "bake/tables/table_names.h"
#include "bake/tables/table_steps.h"
#include "bake/templates/template_step.h"
#include "bake/text/font_steps.h"
#include "bake/text/string_steps.h"
#include "bake/worlds/world_steps.h"

namespace magpie::bake {

void AddAllSteps(Pipeline& pipeline) {
  AddArtSteps(pipeline);
  AddTableStep(pipeline);
  AddWindowIconStep(pipeline);
  AddStringSteps(pipeline);
  AddFontSteps(pipeline);
  AddAudioSteps(pipeline);
  AddWorldSteps(pipeline);
  AddObjectSteps(pipeline);
  AddTemplateStep(pipeline);
  // Added directly, as CheckTableNames is a single function that reports to its job.
  pipeline.Add("table_names", Stage::References, CheckTableNames);
}

}  // namespace magpie::bake
