; Builds the hub.
@scene office
@music daytime
@set chapter = ""
@set StoryUISetting = "Buttons"
@call Shared.UpdateAreas
@FinalizeInitialization
