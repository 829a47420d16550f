#pragma once

/// Sends the toolkit's log and its assertion reports to standard error, so that
/// no file data can ever raise a toolkit dialog. Called first thing at start-up.
void Route_Toolkit_Messages_To_Stderr();
