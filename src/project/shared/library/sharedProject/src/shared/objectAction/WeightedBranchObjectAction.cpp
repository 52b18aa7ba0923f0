/*
 * Stores a list of actions and a list of float weights and moves them between the data file and
 * the editor's list of action-and-weight entries; performing does nothing here. load and
 * decodeData both clear the two lists first, so each replaces the content rather than appending to
 * it. Actions and weights pair up by index.
 */
#include "shared/objectAction/WeightedBranchObjectAction.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include <algorithm>

namespace WeightedBranchObjectActionNamespace
{
	Tag const cms_weightedBranchVersion = makeTag("0000");
	Tag const cms_weightsTag = makeTag("WTS ");
	char const * const cs_listLabel = "Object Action Weights";
	char const * const cs_actionLabel = "Object Action";
	char const * const cs_weightLabel = "Weight";
}

using namespace WeightedBranchObjectActionNamespace;

Tag const WeightedBranchObjectAction::cms_tag = makeTag("WBOA");
char const * const WeightedBranchObjectAction::cms_name = "WeightedBranchObjectAction";

ObjectAction::List const & WeightedBranchObjectAction::getActions() const
{
	return m_actions;
}

std::vector<float> const & WeightedBranchObjectAction::getWeights() const
{
	return m_weights;
}

void WeightedBranchObjectAction::perform(Object &) const
{
}

void WeightedBranchObjectAction::write(DataFileWriteInterface & writer) const
{
	// Two nested forms, the type tag and then the version, with the actions written before the
	// weights chunk; load reads in the same order.
	writer.insertForm(cms_tag);
	writer.insertForm(cms_weightedBranchVersion);
	ObjectActionFactory::writeObjectActions(m_actions, writer);
	writer.insertChunk(cms_weightsTag);
	for (float const weight : m_weights)
		writer.writeFloat(weight, cs_weightLabel);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void WeightedBranchObjectAction::load(DataFileReadInterface & reader)
{
	m_actions.clear();
	m_weights.clear();
	reader.enterForm(cms_tag);
	// Checked while the reader still stands at the version's tag, before that form is entered.
	if (reader.getCurrentTag() != cms_weightedBranchVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_weightedBranchVersion);
	// The weights are read after this without regard to how many actions came back, so nothing
	// here ties the two counts together.
	ObjectActionFactory::readObjectActions(m_actions, reader);
	reader.enterChunk(cms_weightsTag);
	// Each float is checked against the chunk's bytes as it is read.
	while (!reader.isAtEndOfChunk())
		m_weights.push_back(reader.readFloat());
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void WeightedBranchObjectAction::decodeData(DataEncoder const & encoder, void * const context)
{
	m_actions.clear();
	m_weights.clear();
	std::vector<DataEncoder> elements;
	// A missing list leaves both lists empty.
	if (!encoder.getList(cs_listLabel, elements))
		return;
	for (DataEncoder const & element : elements)
	{
		std::shared_ptr<ObjectAction const> action;
		ObjectActionFactory::decodeObjectAction(cs_actionLabel, action, element, context);
		m_actions.push_back(action);
		// An element without a weight gets 0, so each action still has a weight at the same index.
		float weight = 0.0f;
		element.getFloat(cs_weightLabel, weight);
		m_weights.push_back(weight);
	}
}

void WeightedBranchObjectAction::encodeData(DataEncoder & encoder, void * const context) const
{
	DataEncoder elementTemplate;
	ObjectActionFactory::encodeObjectActionChoice(cs_actionLabel, elementTemplate);
	std::vector<DataEncoder> elements;
	// With 3 actions and 4 weights, only 3 entries are shown and the fourth weight does not reach
	// the editor.
	size_t const count = std::min(m_actions.size(), m_weights.size());
	elements.reserve(count);
	for (size_t i = 0; i < count; ++i)
	{
		DataEncoder element;
		ObjectActionFactory::encodeObjectAction(cs_actionLabel, m_actions[i], element, context);
		element.setFloat(cs_weightLabel, m_weights[i]);
		elements.push_back(std::move(element));
	}
	encoder.setList(cs_listLabel, elementTemplate, elements);
}

std::string WeightedBranchObjectAction::describe() const
{
	return cms_name;
}

void WeightedBranchObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	for (std::shared_ptr<ObjectAction const> const & action : m_actions)
		ObjectAction::callValidate(action, ownerName, context);
	// The actions are validated first, so their warnings come before the length warning.
	WARNING(m_actions.size() != m_weights.size(), ("Actions (%d) and weights (%d) size mismatch", static_cast<int>(m_actions.size()), static_cast<int>(m_weights.size())));
}
