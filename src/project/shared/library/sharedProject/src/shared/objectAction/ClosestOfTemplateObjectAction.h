#ifndef INCLUDED_ClosestOfTemplateObjectAction_H
#define INCLUDED_ClosestOfTemplateObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the two deprecated kinds that apply or remove an ability effect on objects
// named the old way: by a target type (0 "self", 1 "closest of template", 2 "random of
// template", 3 "closest players", 4 "random players"), the most targets, a range and, for
// types 1 and 2, an object template. Only version "0001" is read:
//
//   FORM tag > CHUNK "0001": string effect, int32 type, [int32 most targets, float range,
//     [string object template when type is 1 or 2] when type is not 0]
//
// They never write their own form: "self" writes the kind's plain ability-effect action, the
// others a "TOAC" of version "0000" holding it, so that loading and saving a file converts it.
// A type read outside the five names is kept, described as "unknown" and selects nothing.
class ClosestOfTemplateObjectAction : public ObjectAction
{
public:
	static int32 const cms_targetTypeSelf = 0;

	// The name of a target type, "unknown" outside the five.
	static char const * getTargetTypeName(int32 targetType);

	CrcString const & getAbilityEffectTemplateName() const;
	int32 getTargetType() const;
	int32 getMaxTargets() const;
	CrcString const & getObjectTemplateName() const;
	float getRange() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<registered name> <effect> tt=<type name> mt=<most targets> r=<range> obt=<template>".
	std::string describe() const override;
	// Warns of a missing effect file and a missing object template, then always that the
	// action is deprecated.
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	ClosestOfTemplateObjectAction();

	// The tag of the plain ability-effect action that the kind converts to.
	virtual Tag getEffectActionTag() const = 0;
	// "apply" or "Remove": the editor's label is "aet to <verb>".
	virtual char const * getEffectVerb() const = 0;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_abilityEffectTemplateName;
	int32 m_targetType;
	int32 m_maxTargets;
	CrcString m_objectTemplateName;
	float m_range;
};

#endif
