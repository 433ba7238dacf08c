// A sprite drawn through a blur shader: it keeps the fragment shader's source and
// the blur's parameters (radius, sample count, resolution = texture size) for a
// drawing backend. Headless: it draws like a plain sprite.
#pragma once

#include "platform/nodes/Sprite.h"

#include <string>

namespace pf {

class BlurSprite : public Sprite {
public:
    static constexpr float kDefaultBlurRadius = 11.0f;
    static constexpr float kDefaultSampleNum = 5.0f;

    // Autoreleased. An empty holder, or one showing the whole texture (null texture: null).
    static BlurSprite* create();
    static BlurSprite* createWithTexture(Texture2D* texture);

    // Reads the fragment shader source whole; false (source unchanged) when missing.
    bool loadShader(const std::string& fragmentShaderFile);
    const std::string& getShaderSource() const { return m_shaderSource; }
    void setBlurRadius(float radius) { m_blurRadius = radius; }
    float getBlurRadius() const { return m_blurRadius; }
    void setBlurSampleNum(float samples) { m_sampleNum = samples; }
    float getBlurSampleNum() const { return m_sampleNum; }
    // The texture's size in pixels (zero without one).
    Size getResolution() const;

protected:
    BlurSprite() = default;

private:
    std::string m_shaderSource;
    float m_blurRadius = kDefaultBlurRadius;
    float m_sampleNum = kDefaultSampleNum;
};

} // namespace pf
