#ifndef INCLUDED_AiBehaviorTemplate_H
#define INCLUDED_AiBehaviorTemplate_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class FileResource;

// The data of what a character does while a state of its AI behaviour graph is active: one
// of six kinds (attack, chase, flee players, idle, move to a hardpoint, wander), each bound to
// the tag of its form in the AiBehaviorTemplateFactory. A kind reads its old versions, writes
// its newest, warns about its values against the graph that owns it, and offers them to an
// editor. Nothing here runs a behaviour.
class AiBehaviorTemplate
{
public:
	// The two ways the factory makes a kind T: with its initial values, and from its form at
	// the reader's position.
	template <typename T>
	static std::shared_ptr<AiBehaviorTemplate> defaultCreate()
	{
		return std::make_shared<T>();
	}

	template <typename T>
	static std::shared_ptr<AiBehaviorTemplate const> fileCreate(DataFileReadInterface & reader)
	{
		std::shared_ptr<T> const behavior = std::make_shared<T>();
		behavior->load(reader);
		return behavior;
	}

	AiBehaviorTemplate();
	virtual ~AiBehaviorTemplate();
	AiBehaviorTemplate(AiBehaviorTemplate const &) = delete;
	AiBehaviorTemplate & operator=(AiBehaviorTemplate const &) = delete;

	// Warnings only, naming the owner (the graph; may be missing, and then lacks every name).
	virtual void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const = 0;
	// The kind's form in its newest version.
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const = 0;
	// A field the encoder lacks leaves its member alone.
	virtual void decodeData(DataEncoder const & encoder) = 0;
	virtual Tag getTag() const = 0;
	// The registered class name.
	virtual char const * getTypeName() const = 0;
};

#endif
