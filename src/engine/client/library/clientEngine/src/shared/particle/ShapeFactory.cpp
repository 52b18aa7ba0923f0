/*
 * Static front over ParticleFamily<Shape>. Install creates the family under "SHAP"; each kind then
 * registers a tag, a name and two create functions; create and write pass through to the installed
 * family. Encode and decode wrap a shape in an editor sub-encoder that holds a selection of kind
 * names. Decode builds a fresh default of the selected kind rather than editing the old shape.
 */
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"

#include <map>

namespace ShapeFactoryNamespace
{
	typedef ParticleFamily<Shape> ShapeFamily;

	// The selection's key inside the sub-encoder; encode and decode must use the same one.
	char const * const cms_shapeSelection = "shape";
}

using namespace ShapeFactoryNamespace;

void ShapeFactory::install()
{
	ShapeFamily::installFamily("ShapeFactory", makeTag("SHAP"));
	// Queues remove so the family is taken down at shutdown.
	ExitChain::add(ShapeFactory::remove, "ShapeFactory");
}

bool ShapeFactory::isInstalled()
{
	return ShapeFamily::isFamilyInstalled();
}

void ShapeFactory::remove()
{
	ShapeFamily::removeFamily();
}

void ShapeFactory::registerShape(Tag const tag, char const * const name, DefaultCreateFunction const defaultCreate, CreateFunction const createFunction)
{
	ShapeFamily::getInstalled().registerKind(tag, name, defaultCreate, createFunction);
}

void ShapeFactory::unregisterShape(Tag const tag)
{
	ShapeFamily::getInstalled().unregisterKind(tag);
}

std::shared_ptr<Shape> ShapeFactory::create(DataFileReadInterface & reader)
{
	return ShapeFamily::getInstalled().create(reader);
}

void ShapeFactory::write(Shape const & shape, DataFileWriteInterface & writer)
{
	ShapeFamily::getInstalled().write(shape, writer);
}

void ShapeFactory::encode(DataEncoder & encoder, Shape const & shape, std::string const & label)
{
	DataEncoder shapeEncoder;
	// The current kind is selected by getTypeName, so that name must equal the name the kind
	// registered, or decode will not find the kind again.
	shapeEncoder.setStringSelection(cms_shapeSelection, getNames(), CrcString(shape.getTypeName()));
	shape.encode(shapeEncoder);
	encoder.setSubEncoder(label, shapeEncoder);
}

void ShapeFactory::decode(DataEncoder const & encoder, std::shared_ptr<Shape> & shape, std::string const & label)
{
	DataEncoder shapeEncoder;
	// Without the label the shape is left untouched.
	if (!encoder.getSubEncoder(label, shapeEncoder))
		return;
	std::string name;
	static_cast<void>(shapeEncoder.getStringSelection(cms_shapeSelection, name));
	// Starting from a fresh default means no fields of an old shape of another kind carry over;
	// fields the sub-encoder lacks keep the new kind's defaults, not the old shape's values.
	std::shared_ptr<Shape> const decoded = createDefault(CrcString(name));
	if (!decoded)
	{
		WARNING(true, ("ShapeFactory::decode: %s selects the shape \"%s\", which no kind registered; the shape is kept", label.c_str(), StringUtilities::makePrintable(name).c_str()));
		return;
	}
	decoded->decode(shapeEncoder);
	// Replaces the caller's pointer only once decoding is done; other holders of the old shape
	// keep theirs.
	shape = decoded;
}

std::vector<CrcString> ShapeFactory::getNames()
{
	// Keying by tag sorts the names into tag order, whatever the order the kinds registered in.
	std::map<Tag, CrcString> byTag;
	// The installed-kinds query is used so that getNames is empty, not fatal, before install.
	for (ShapeFamily::Kind const & kind : ShapeFamily::getInstalledKinds())
		byTag[kind.tag] = CrcString(kind.displayName);
	std::vector<CrcString> names;
	for (auto const & entry : byTag)
		names.push_back(entry.second);
	return names;
}

std::shared_ptr<Shape> ShapeFactory::createDefault(CrcString const & name)
{
	// Linear search by name; kinds without a default-create function are skipped, and the first
	// match wins.
	for (ShapeFamily::Kind const & kind : ShapeFamily::getInstalled().getKinds())
		if (kind.displayName == name.getStdString() && kind.defaultCreate)
			return kind.defaultCreate();
	return std::shared_ptr<Shape>();
}
