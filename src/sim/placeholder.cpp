// placeholder until the scenario runner lands
