#ifndef INCLUDED_ObjectExistsWithinRangeObjectPrerequisite_H
#define INCLUDED_ObjectExistsWithinRangeObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>

class DataFileReadInterface;
class TargetSpecification;

// Whether an object that meets a target specification is near: only the zone server selects
// targets, so it never holds in the client. It owns its target specification, never empty (a new
// one with the target specification's defaults at first), and hands the editor, validation and its
// description ("<class name> <the target specification's description>", within 510 characters) on
// to it. Only version "0000" exists:
//
//   FORM "OEWR" > FORM "0000" > the target specification's form "TGST"
class ObjectExistsWithinRangeObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Registers "OEWR"; the exit chain unregisters it.
	static void install();
	static void remove();
	static std::shared_ptr<ObjectPrerequisite> defaultCreate();
	// An unknown version is fatal; the target specification's own failures pass on.
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	ObjectExistsWithinRangeObjectPrerequisite();

	TargetSpecification const & getTargetSpecification() const;

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	void load(DataFileReadInterface & reader);

	std::shared_ptr<TargetSpecification> m_targetSpecification;
};

#endif
