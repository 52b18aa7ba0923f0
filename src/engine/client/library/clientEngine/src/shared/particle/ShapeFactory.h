#ifndef INCLUDED_ShapeFactory_H
#define INCLUDED_ShapeFactory_H

#include "shared/core/CrcString.h"
#include "shared/particle/ParticleFamily.h"
#include "shared/particle/Shape.h"

#include <memory>
#include <string>
#include <vector>

// The shape family: the factory "ShapeFactory" that makes shapes from their files by the tag
// of the kind's form, and the kinds' names ("Box", "Circle", "Line", "Sphere") with their
// default-create functions. A shape is stored as
//
//   FORM "SHAP" > FORM "0000" > the kind's own form
//
// Each kind's install registers it here and puts its unregister on the ExitChain under its
// class name; a tag that no kind registered is the factory's fatal "%s: found file %s with
// unknown tag binding %s". Every operation but isInstalled and getNames is fatal "not
// installed" before install or after the remove.
class ShapeFactory
{
public:
	typedef ParticleFamily<Shape>::DefaultCreateFunction DefaultCreateFunction;
	typedef ParticleFamily<Shape>::CreateFunction CreateFunction;

	// Creates the factory and puts its remove on the ExitChain under "ShapeFactory".
	static void install();
	static bool isInstalled();

	// A second registration of a tag is fatal "%s: Tag %s is already bound".
	static void registerShape(Tag tag, char const * name, DefaultCreateFunction defaultCreate, CreateFunction createFunction);
	static void unregisterShape(Tag tag);

	// Reads one "SHAP" form.
	static std::shared_ptr<Shape> create(DataFileReadInterface & reader);
	// Writes one "SHAP" form around the shape's own.
	static void write(Shape const & shape, DataFileWriteInterface & writer);

	// Stores under the label a sub-encoder holding the selection "shape" (the registered names,
	// the shape's own selected) and then the shape's fields.
	static void encode(DataEncoder & encoder, Shape const & shape, std::string const & label);
	// Replaces the shape with a default one of the selected kind that decodes the same
	// sub-encoder. A selection that names no registered kind keeps the shape and warns; an
	// encoder without the label changes nothing.
	static void decode(DataEncoder const & encoder, std::shared_ptr<Shape> & shape, std::string const & label);

	// The registered names in tag order, the editor's choices; empty before install.
	static std::vector<CrcString> getNames();
	// A default shape of the named kind; empty for a name no kind registered.
	static std::shared_ptr<Shape> createDefault(CrcString const & name);

private:
	static void remove();
};

#endif
