#ifndef INCLUDED_GoalTestKit_H
#define INCLUDED_GoalTestKit_H

// The goal tests' set-up (the whole game library over the starter kit, its project chain run)
// and goal files laid out by hand.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/core/CallChain.h"
#include "shared/data/FileResourceExistsValidator.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GoalTestKit
{
	// One goal's form; the task and action forms are empty chunks "0000" of their tags unless
	// given whole (the action is left out before "0002", the flag before "0003").
	struct Goal
	{
		std::string id;
		std::string name = "Goal";
		std::string icon = "icon/goal.icn";
		std::string version = "0003";
		int8 systemMessageOnCompletion = 0;
		bool prerequisite = false;
		std::string task = "MIST";
		std::string action = "MGAT";
		DataFileBuilder const * taskForm = nullptr;
		DataFileBuilder const * actionForm = nullptr;
	};

	// A form of the tag holding one chunk "0000" without values.
	inline DataFileBuilder emptyKindForm(std::string const & tag)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").end().end();
		return tree;
	}

	inline DataFileBuilder goalForm(Goal const & goal)
	{
		DataFileBuilder tree;
		tree.form("GOAL").form(goal.version).chunk("DATA").str(goal.id, "id").str(goal.name, "name").str(goal.icon, "icon");
		if (goal.version == "0003")
			tree.i8(goal.systemMessageOnCompletion, "systemMessageOnCompletion");
		tree.end();
		if (goal.prerequisite)
			tree.form("PRQL").form("F_OP").chunk("0000").end().end().end();
		tree.append(goal.taskForm ? *goal.taskForm : emptyKindForm(goal.task));
		if (goal.version == "0002" || goal.version == "0003")
			tree.append(goal.actionForm ? *goal.actionForm : emptyKindForm(goal.action));
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder sequenceFile(std::vector<Goal> const & goals, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("GOLS").form(version);
		for (Goal const & goal : goals)
			tree.append(goalForm(goal));
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder goalTableFile(std::vector<std::string> const & sequences)
	{
		DataFileBuilder tree;
		tree.form("GOLT").chunk("0000");
		for (std::string const & sequence : sequences)
			tree.str(sequence, "goalSequence");
		tree.end().end();
		return tree;
	}

	class GoalTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			SetupSharedProject::install();
			InitializeChain::run();
			runProjectChain();
		}

		void TearDown() override
		{
			FileResourceExistsValidator::install(nullptr);
			ExitChain::run();
		}

		static void runProjectChain()
		{
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
