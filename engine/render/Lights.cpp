/*
 * Lists the fields of the sun, lamp, room and atmosphere components for the type builder, pairing
 * each name with the member that holds its value. The names are strings of their own, so renaming
 * a member does not change them.
 */
#include "engine/render/Lights.h"

#include "base/types/TypeBuilder.h"

namespace engine {

void SunLight::Describe(base::TypeBuilder<SunLight>& type) {
    type.Field("color", &SunLight::color)
        .Field("intensity", &SunLight::intensity)
        .Field("shadowRange", &SunLight::shadowRange);
}

void PointLight::Describe(base::TypeBuilder<PointLight>& type) {
    type.Field("color", &PointLight::color)
        .Field("intensity", &PointLight::intensity)
        .Field("range", &PointLight::range);
}

void IndoorLight::Describe(base::TypeBuilder<IndoorLight>& type) {
    // The box that center and size give is built in Room(), which adds the object's position
    // alone: turning or scaling the object leaves the box as it is.
    type.Field("center", &IndoorLight::center)
        .Field("size", &IndoorLight::size)
        .Field("color", &IndoorLight::color)
        .Field("intensity", &IndoorLight::intensity)
        .Field("daylight", &IndoorLight::daylight)
        .Field("lampSpacing", &IndoorLight::lampSpacing);
}

// A field added to the class stays unknown to the builder until it is listed here too.
void Atmosphere::Describe(base::TypeBuilder<Atmosphere>& type) {
    type.Field("ambientSky", &Atmosphere::ambientSky)
        .Field("ambientEquator", &Atmosphere::ambientEquator)
        .Field("ambientGround", &Atmosphere::ambientGround)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("skyTint", &Atmosphere::skyTint)
        .Field("groundColor", &Atmosphere::groundColor)
        .Field("exposure", &Atmosphere::exposure)
        .Field("atmosphereThickness", &Atmosphere::atmosphereThickness);
}

} // namespace engine
