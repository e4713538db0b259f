#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

namespace engine {

// A directional light shining along its transform's forward. Lit shaders use the first enabled one.
class Light : public Behaviour {
public:
    static void Reflect(TypeInfo<Light>& t);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color{1.0f, 0.96f, 0.88f, 1.0f};
    float m_intensity = 1.0f;
};

}  // namespace engine
