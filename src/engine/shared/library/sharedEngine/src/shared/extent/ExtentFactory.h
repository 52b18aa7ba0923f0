#ifndef INCLUDED_ExtentFactory_H
#define INCLUDED_ExtentFactory_H

#include "shared/data/Tag.h"

#include <memory>

class DataFileReadInterface;
class Extent;

// Makes extents from data files by the tag of their form ("BOXE", "SPHE", "CMPE", "INDE";
// "NULL" makes nothing). Every operation but install is fatal "not installed" without it.
class ExtentFactory
{
public:
	typedef std::shared_ptr<Extent> (*CreateFunction)(DataFileReadInterface & reader);

	// Binds "NULL"; the exit chain unbinds it and drops the factory.
	static void install();
	static bool isInstalled();

	static void registerTag(Tag tag, CreateFunction createFunction);
	static void unregisterTag(Tag tag);
	// The extent of the reader's current form, finished; empty for "NULL" and unbound tags.
	static std::shared_ptr<Extent> create(DataFileReadInterface & reader);

private:
	static void remove();
};

#endif
