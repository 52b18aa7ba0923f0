#include "clientTestSupport/ParticleFiles.h"

#include <string>

namespace ParticleFilesNamespace
{
	char const * const cms_countNames[ParticleFiles::cms_numberOfCounts] = {
		"numberOfDeathCriteria",
		"numberOfRandomInitializers",
		"numberOfAgeInitializers",
		"numberOfDistanceToCameraInitializers",
		"numberOfElapsedTimeModifiers",
		"numberOfParticleAgeModifiers",
		"numberOfEmitterAgeModifiers",
		"numberOfDistanceModifiers",
		"numberOfDistanceToCameraModifiers",
		"numberOfAngleToCameraModifiers",
		"numberOfEmitterRandomInitializers",
		"numberOfEmitterDistanceToCameraInitializers",
		"numberOfEmitterElapsedTimeModifiers",
		"numberOfEmitterEmitterAgeModifiers",
		"numberOfEmitterDistanceToCameraModifiers"};

	void vector(DataFileBuilder & file, Vector const & value, std::string const & name)
	{
		file.f32(value.x, (name + ".x").c_str()).f32(value.y, (name + ".y").c_str()).f32(value.z, (name + ".z").c_str());
	}

	// A bool is one int8.
	void flag(DataFileBuilder & file, bool const value, char const * const name)
	{
		file.i8(value ? 1 : 0, name);
	}

	DataFileBuilder wrap(char const * const wrapper, DataFileBuilder const & kind)
	{
		DataFileBuilder file;
		file.form(wrapper).form("0000").append(kind).end().end();
		return file;
	}

	DataFileBuilder floats(char const * const tag, char const * const version, std::vector<std::pair<float, char const *>> const & values)
	{
		DataFileBuilder file;
		file.form(tag).chunk(version);
		for (auto const & value : values)
			file.f32(value.first, value.second);
		file.end().end();
		return file;
	}
}

using namespace ParticleFilesNamespace;

DataFileBuilder ParticleFiles::effectFile(Effect const & effect)
{
	DataFileBuilder file;
	file.form("PART").form("0004").chunk("DATA");
	file.f32(effect.startTime, "startTime").f32(effect.loopDelay, "loopDelay").f32(effect.lifetime, "lifetime").f32(effect.rampUpTime, "rampUpTime");
	file.i32(effect.maximumNumberOfLoops, "maximumNumberOfLoops").f32(effect.sizeScale, "sizeScale").f32(effect.speedScale, "speedScale");
	file.str(effect.referenceAppearanceName, "referenceAppearanceName").str(effect.referenceHardpointName, "referenceHardpointName");
	vector(file, effect.referenceLocation, "referenceLocation");
	file.str(effect.targetAppearanceName, "targetAppearanceName");
	vector(file, effect.targetLocation, "targetLocation");
	file.i32(effect.numberOfEmitters ? *effect.numberOfEmitters : static_cast<int32>(effect.emitters.size()), "numberOfEmitters");
	file.end();
	for (Emitter const & emitter : effect.emitters)
		file.append(emitterForm(emitter));
	return file.end().end();
}

DataFileBuilder ParticleFiles::effectFile(std::vector<Emitter> const & emitters)
{
	Effect effect;
	effect.emitters = emitters;
	return effectFile(effect);
}

DataFileBuilder ParticleFiles::emitterForm(Emitter const & emitter)
{
	DataFileBuilder file;
	file.form("EMIT").form(emitter.version).chunk("DATA");
	file.str(emitter.name, "emitterName");
	file.f32(emitter.startTime, "startTime").f32(emitter.loopDelay, "loopDelay").f32(emitter.lifetime, "lifetime");
	file.f32(emitter.minimumEmitDistance, "minimumEmitDistance").f32(emitter.generationRate, "generationRate");
	file.i32(emitter.maximumNumberOfLoops, "maximumNumberOfLoops").i32(emitter.maximumNumberOfParticles, "maximumNumberOfParticles");
	flag(file, emitter.oneShot, "oneShot");
	if (emitter.version == "0013")
		flag(file, emitter.particleSpace == 0, "particleSpace");
	else
		file.i8(emitter.particleSpace, "particleSpace");
	flag(file, emitter.initialVelocityInLocalSpace, "initialVelocityInLocalSpace");
	flag(file, emitter.multiplyAlphaByNormal, "multiplyAlphaByNormal");
	file.f32(emitter.alphaNormalCutoff, "alphaNormalCutoff");
	flag(file, emitter.multiplyColorByNormal, "multiplyColorByNormal");
	file.f32(emitter.colorNormalCutoff, "colorNormalCutoff");
	flag(file, emitter.tileTrailUvs, "tileTrailUvs");
	flag(file, emitter.particlesOutliveEmitter, "particlesOutliveEmitter");
	vector(file, emitter.position, "position");
	file.f32(emitter.orientation.w, "orientation.w").f32(emitter.orientation.x, "orientation.x").f32(emitter.orientation.y, "orientation.y").f32(emitter.orientation.z, "orientation.z");
	file.i32(emitter.particleType, "particleType").i32(emitter.particleOrientation, "particleOrientation").i32(emitter.particleOriginLocation, "particleOriginLocation");
	file.str(emitter.hardpointName, "hardpointName");
	file.str(emitter.shaderTemplate, "shaderTemplate").str(emitter.objectTemplate, "objectTemplate").str(emitter.collisionTemplate, "collisionTemplate");
	vector(file, emitter.prototypePosition, "bp.position");
	vector(file, emitter.prototypeVelocity, "bp.velocity");
	vector(file, emitter.prototypeAcceleration, "bp.acceleration");
	vector(file, emitter.prototypeSize, "bp.size");
	file.f32(emitter.prototypeLifetime, "bp.lifetime");
	for (int i = 0; i < cms_numberOfCounts; ++i)
	{
		size_t const index = static_cast<size_t>(i);
		int32 const size = static_cast<int32>(i == 0 ? emitter.deathCriteria.size() : emitter.modifiers[index - 1].size());
		file.i32(emitter.counts[index] ? *emitter.counts[index] : size, cms_countNames[i]);
	}
	file.str(emitter.imageAtlas, "image atlas").str(emitter.imageId, "image id");
	file.end();
	for (DataFileBuilder const & form : emitter.deathCriteria)
		file.append(form);
	for (std::vector<DataFileBuilder> const & list : emitter.modifiers)
		for (DataFileBuilder const & form : list)
			file.append(form);
	return file.end().end();
}

DataFileBuilder ParticleFiles::modifier(DataFileBuilder const & kind)
{
	return wrap("PMOD", kind);
}

DataFileBuilder ParticleFiles::deathCriteria(DataFileBuilder const & kind)
{
	return wrap("PRDC", kind);
}

DataFileBuilder ParticleFiles::shape(DataFileBuilder const & kind)
{
	return wrap("SHAP", kind);
}

DataFileBuilder ParticleFiles::box(Vector const & center, Vector const & up, Vector const & right, Vector const & forward)
{
	return floats("BXSH", "0000", {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{up.x, "up.x"}, {up.y, "up.y"}, {up.z, "up.z"},
		{right.x, "right.x"}, {right.y, "right.y"}, {right.z, "right.z"},
		{forward.x, "forward.x"}, {forward.y, "forward.y"}, {forward.z, "forward.z"}});
}

DataFileBuilder ParticleFiles::circle(Vector const & center, Vector const & up, float const innerRadius, float const outerRadius, char const * const version)
{
	return floats("CRSH", version, {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{up.x, "up.x"}, {up.y, "up.y"}, {up.z, "up.z"},
		{innerRadius, "inner radius"}, {outerRadius, "outer radius"}});
}

DataFileBuilder ParticleFiles::line(Vector const & start, Vector const & end)
{
	return floats("LNSH", "0000", {
		{start.x, "start.x"}, {start.y, "start.y"}, {start.z, "start.z"},
		{end.x, "end.x"}, {end.y, "end.y"}, {end.z, "end.z"}});
}

DataFileBuilder ParticleFiles::sphere(Vector const & center, float const innerRadius, float const outerRadius)
{
	return floats("SPSH", "0000", {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{innerRadius, "innerRadius"}, {outerRadius, "outerRadius"}});
}

DataFileBuilder ParticleFiles::positionFromShape(DataFileBuilder const & shapeKind)
{
	DataFileBuilder file;
	file.form("PSPM").form("0000").append(shape(shapeKind)).end().end();
	return file;
}

DataFileBuilder ParticleFiles::belowPlane(Vector const & normal, float const d)
{
	return floats("BPDC", "0000", {{normal.x, "a"}, {normal.y, "b"}, {normal.z, "c"}, {d, "d"}});
}

DataFileBuilder ParticleFiles::lifetimeExceeded(float const lifetime)
{
	return floats("LEDC", "0000", {{lifetime, "lifetime"}});
}
