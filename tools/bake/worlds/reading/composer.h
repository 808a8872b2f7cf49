// Works through the elements of a world's files and puts what they describe into the world: ground, pictures,
// hiding places, groups, rows and, once all that stands, the filler.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/worlds/reading/source_element.h"
#include "bake/worlds/world.h"

namespace magpie::bake {

class Clearance;
class PictureLibrary;

class Composer {
public:
  // `art` is the world's own folder of scenery.
  Composer(Job& job, PictureLibrary& pictures, World& world, const std::string& art);

  // Faults are reported to the job, each once, and the element is left out. Call it once.
  void Compose(const SourceElement& root);

private:
  // What an element inherits from those around it.
  struct Context {
    Affine transform;               // Moves, scales and mirrors; never turns.
    float lift = 0;                 // World units.
    float depthShift = 0;           // World units.
    std::optional<float> carrier;   // The nearness of the picture that it is on.
    std::set<std::string> defines;  // Those being expanded, whose names now mean pictures.
  };
  // An element with the context of the file that it was written in.
  struct Rider {
    SourceElement element;
    std::set<std::string> defines;
  };
  // What the user of a defined group hands on to the group's first picture.
  struct Extras {
    SvgParameters attributes;
    std::vector<Rider> riders;
  };
  struct Scatter {
    SourceElement element;
    Context context;
  };

  void Guarded(const SourceElement& element, const std::function<void()>& action);
  const XmlFile& Open(const std::string& path);
  // Notes the defines and figures, and gives the other children, with those of included files in their place.
  std::vector<SourceElement> Gather(const SourceElement& parent, std::set<std::string> openFiles);

  void Add(SourceElement element, const Context& context, Extras* extras = nullptr);
  void AddAll(const std::vector<SourceElement>& elements, const Context& context, Extras* extras = nullptr);
  void AddGround(SourceElement& element, const Context& context);
  void AddSpot(SourceElement& element, const Context& context);
  void AddThing(SourceElement& element, const std::string& name, const Context& context, Extras* extras);
  void AddDefined(SourceElement& element, const std::string& name, Context context,
                  std::vector<Rider> riders);
  void AddPicture(SourceElement& element, const std::string& name, const Context& context,
                  std::vector<Rider> riders);
  void AddRow(SourceElement& element, const Context& context);
  void AddScatter(SourceElement& element, const Context& context, Clearance& clearance);

  static Context Enter(SourceElement& element, Context context);
  Depth NextDepth(const Context& context);

  Job& _job;
  PictureLibrary& _pictures;
  World& _world;
  std::vector<std::string> _folders;
  std::deque<XmlFile> _files;
  std::map<std::string, SourceElement, std::less<>> _defines;
  std::vector<Scatter> _scatters;
  std::set<std::string> _faults;
  int _sequence = 0;
  bool _isScattering = false;
};

}  // namespace magpie::bake
