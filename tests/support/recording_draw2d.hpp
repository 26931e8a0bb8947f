#pragma once
// A Draw2D that draws nothing and records every call, so tests can check what the UI would put on screen.

#include <string>
#include <vector>

#include "engine/draw2d.hpp"

namespace testing_support {

struct DrawCall {
  enum class Kind { Image, Text, PushClip, PopClip } kind;
  engine::Rect rect;
  engine::Color color;
  std::string text;
  float size = 0;
  const engine::Sprite* sprite = nullptr;
  float rotation = 0;
};

class RecordingDraw2D final : public engine::Draw2D {
 public:
  std::vector<DrawCall> calls;

  void image(const engine::ImageDraw& d) override {
    calls.push_back({DrawCall::Kind::Image, d.rect, d.tint, {}, 0, d.sprite, d.rotationDegrees});
  }
  void text(const engine::TextDraw& d) override {
    calls.push_back({DrawCall::Kind::Text, d.rect, d.color, std::string(d.text), d.size, nullptr, 0});
  }
  // A fixed-width stand-in: each character is 0.6 line heights wide.
  engine::Vec2 measureText(std::string_view text, float size, bool) override {
    return {0.6f * size * static_cast<float>(text.size()), size};
  }
  void pushClip(const engine::Rect& rect) override { calls.push_back({DrawCall::Kind::PushClip, rect, {}, {}, 0, nullptr, 0}); }
  void popClip() override { calls.push_back({DrawCall::Kind::PopClip, {}, {}, {}, 0, nullptr, 0}); }

  // The calls of one kind whose text (for texts) or tint alpha is as asked; handy filters.
  std::vector<DrawCall> of(DrawCall::Kind kind) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls) {
      if (call.kind == kind) found.push_back(call);
    }
    return found;
  }
  const DrawCall* textCall(const std::string& text) const {
    for (const DrawCall& call : calls) {
      if (call.kind == DrawCall::Kind::Text && call.text == text) return &call;
    }
    return nullptr;
  }
};

}  // namespace testing_support
