#include "plot/frameoptions.h"

#include "state/module1.h"

namespace plot {

namespace {

TypeLink& typeLink() {
  static TypeLink link;
  return link;
}

}  // namespace

void setTypeLink(TypeLink link) { typeLink() = link; }

const FrameOptions& frameOptions() {
  static const FrameOptions kDefaults;
  const FrameOptions* options = typeLink().frame != nullptr ? typeLink().frame(Module1::itype) : nullptr;
  return options != nullptr ? *options : kDefaults;
}

OutputOptions outputOptions() {
  return typeLink().output != nullptr ? typeLink().output(Module1::itype) : OutputOptions{};
}

}  // namespace plot
