#ifndef INCLUDED_AbilityActivationStrategyTemplate_H
#define INCLUDED_AbilityActivationStrategyTemplate_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>

class AbilityTemplate;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// The data of one kind of activation strategy (charge, projectile, use, wait), one form of an
// ability template's file named by the kind's tag. The template factory makes templates by
// that tag from a file and by the kind's name for the editor; the strategy factory builds
// strategies by the same tag. Templates are shared read-only once made.
class AbilityActivationStrategyTemplate
{
public:
	// The two ways the template factory makes a kind T: empty, and from its form at the
	// reader's position.
	template <typename T>
	static std::shared_ptr<AbilityActivationStrategyTemplate> defaultCreate()
	{
		return std::make_shared<T>();
	}

	template <typename T>
	static std::shared_ptr<AbilityActivationStrategyTemplate const> fileCreate(DataFileReadInterface & reader)
	{
		return std::make_shared<T>(reader);
	}

	AbilityActivationStrategyTemplate();
	virtual ~AbilityActivationStrategyTemplate();
	AbilityActivationStrategyTemplate(AbilityActivationStrategyTemplate const &) = delete;
	AbilityActivationStrategyTemplate & operator=(AbilityActivationStrategyTemplate const &) = delete;

	virtual Tag getTag() const = 0;
	// The kind's name, the editor's choice.
	virtual std::string getName() const = 0;
	// The kind's editor fields, by their labels.
	virtual void encodeData(DataEncoder & encoder) const = 0;
	// A label the encoder lacks leaves its field alone.
	virtual void decodeData(DataEncoder const & encoder) = 0;
	// The kind's form, in its newest version.
	virtual void write(DataFileWriteInterface & writer) const = 0;
	// Warns about bad values, naming the owner's file; the base finds nothing.
	virtual void validate(AbilityTemplate const & owner) const;
};

#endif
